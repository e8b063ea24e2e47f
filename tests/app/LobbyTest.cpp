#include "app/VariantTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class LobbyTest : public VariantTest {
protected:
    static constexpr Vec2 kFeedbackButton{950, 530};
    static constexpr Vec2 kRatingButton{870, 533};

    void open(Vec2 button) {
        tap(button);
        pass(0.4f);
    }

    // `insertText` names no field, so the tap has to come first.
    void typeComment(std::string_view text) {
        tap({512, 330});
        engine.director.insertText(text);
    }

    /// Submits the feedback dialog, and answers the tip that follows.
    Texts submit() {
        press("FeedbackLayer", "tijiao");
        // Read before time runs on, so callers get what the tip said at the press.
        Texts tip = textsOf("TipMsgLayer");
        pass(1.5f);
        return tip;
    }

    /// Checks after each of `wins` wins, and answers the counts at which the prompt came.
    std::vector<int> promptsWithin(int wins) {
        std::vector<int> prompts;
        for (int count = 0; count <= wins; ++count) {
            global().getSelfPlayer().stat[1].win = count;
            global().checkGotoGoogle();
            if (Node* prompt = find("GotoGoogleLayer")) {
                prompts.push_back(count);
                // Taken away unanswered, so the next count cannot find the same prompt again.
                prompt->removeFromParent();
            }
        }
        return prompts;
    }

    const std::string feedbackFile = engine.files.getWritablePath("feedback.txt");
};

TEST_F(LobbyTest, EachCardOpensItsVariantsRules) {
    for (const float x : {234, 512, 790})
        tap({x, 267});
    EXPECT_THAT(log, ElementsAre("rules 1", "rules 2", "rules 4"));
    EXPECT_FALSE(global().getSettingRuleLayer(3));
}

TEST_F(LobbyTest, CommentsAreKeptAndAnEmptyOneIsRefused) {
    // The `%s` must reach the file as typed, and two spaces count as a comment. The refused first
    // submit leaves the dialog open for the typing.
    for (const char* comment : {"好玩 100%s", "  "}) {
        open(kFeedbackButton);
        EXPECT_THAT(submit(), ElementsAre(tr("fankui_no_content")));
        typeComment(comment);
        EXPECT_THAT(submit(), ElementsAre(tr("fankui_chenggong")));
        EXPECT_FALSE(find("FeedbackLayer"));
    }
    EXPECT_EQ(engine.files.read(feedbackFile), "好玩 100%s\n  \n");
}

TEST_F(LobbyTest, ACommentThatCannotBeKeptStaysInItsDialog) {
    // A directory in the file's place makes the write fail.
    std::filesystem::create_directory(feedbackFile);
    open(kFeedbackButton);
    typeComment("hello");
    EXPECT_THAT(submit(), ElementsAre(tr("fankui_shibai")));

    std::filesystem::remove(feedbackFile);
    // Nothing is typed again: the dialog still holds `hello` from the failed try.
    EXPECT_THAT(submit(), ElementsAre(tr("fankui_chenggong")));
    EXPECT_EQ(engine.files.read(feedbackFile), "hello\n");
}

TEST_F(LobbyTest, TheRatingPromptComesThreeTimesWhateverWasCancelled) {
    open(kRatingButton);
    press("GotoGoogleLayer", "quxiao");
    pass(0.05f);
    EXPECT_THAT(promptsWithin(100), ElementsAre(4, 14, 29));
    EXPECT_THAT(links.opened, ElementsAre());
}

TEST_F(LobbyTest, ConfirmingOpensTheStoreAndEndsTheAutomaticPrompts) {
    open(kRatingButton);
    press("GotoGoogleLayer", "queren");
    pass(0.05f);
    EXPECT_THAT(links.opened, ElementsAre(testing::ContainsRegex(R"(^market://details\?id=\w+\.)")));
    EXPECT_THAT(promptsWithin(100), ElementsAre());

    open(kRatingButton);
    EXPECT_TRUE(find("GotoGoogleLayer"));
}

} // namespace
