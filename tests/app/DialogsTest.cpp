/*
 * Exercises the message box, the tip banner, the option row and the player panel through touches
 * and the texts they show. Callbacks and lobby touches write to the shared log, so a test can
 * prove both that something happened and that nothing else did. Time is moved by hand, which lets
 * a dialog open before it is pressed.
 */
#include "app/VariantTest.h"
#include "dialogs/OptionRow.h"
#include "dialogs/UserInfoScoreLayer.h"

#include <climits>

using namespace engine;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

using DialogsTest = VariantTest;

// Time allowed for a dialog to open before its texts and buttons are used.
constexpr float kPopIn = 0.4f;
// A touch here in the lobby logs "rules 1", which shows whether a layer above let it through.
constexpr Vec2 kLeftCard{234, 267};

TEST_F(DialogsTest, AMessageBoxCallsBackWhileItStillShowsAndThenCloses) {
    for (const char* key : {"queren", "quxiao"}) {
        // Looks for the box from inside the callback, so closing it before calling back would log
        // "too late".
        const auto note = [this](const char* answer) {
            return [this, answer] { log.push_back(find("MsgLayer") ? answer : "too late"); };
        };
        global().showMsgLayer("Leave?", 2, note("ok"), note("cancel"));
        pass(kPopIn);
        press("MsgLayer", key);
        pass(0.05f);
        EXPECT_FALSE(find("MsgLayer"));
    }
    EXPECT_THAT(log, ElementsAre("ok", "cancel"));
    EXPECT_EQ(engine.audio.getPlayedCount(), 2) << "a click for each";

    // Without a callback the button must still close the box. Kind 1 has one button where kind 2
    // has two.
    global().showMsgLayer("No callback", 1);
    pass(kPopIn);
    EXPECT_THAT(textsOf("MsgLayer"), ElementsAre(tr("xiaoxi"), "No callback", tr("queren")));
    press("MsgLayer", "queren");
    pass(0.05f);
    EXPECT_FALSE(find("MsgLayer"));
}

TEST_F(DialogsTest, ADialogBlocksTouchesExactlyWhileItIsVisible) {
    // Kind 3 has no button, so only the title and the message are listed.
    global().showMsgLayer("No buttons", 3);
    pass(kPopIn);
    EXPECT_THAT(textsOf("MsgLayer"), ElementsAre(tr("xiaoxi"), "No buttons"));
    tap(kLeftCard);
    EXPECT_THAT(log, ElementsAre());

    // Hidden but still in the tree: blocking must follow visibility, not existence.
    find("MsgLayer")->setVisible(false);
    tap(kLeftCard);
    EXPECT_THAT(log, ElementsAre("rules 1"));
}

TEST_F(DialogsTest, ATipFitsItsBannerBlocksNothingAndGoesByItself) {
    // Eighty wide letters overflow the banner unless the text is scaled down.
    global().showTipMsg(std::string(80, 'W'));
    // The tip is still there at 1.35 s and gone at 1.45 s, which brackets its lifetime.
    pass(1.35f);
    tap(kLeftCard);
    EXPECT_THAT(log, ElementsAre("rules 1"));

    ASSERT_TRUE(find("TipMsgLayer"));
    const Node& text = *find("TipMsgLayer")->getChildren()[0]->getChildren()[0]->getChildren()[0];
    // The width on screen is the content width times the scale, and it must come to 360.
    EXPECT_NEAR(text.getContentSize().width * text.getScale3D().x, 360, 0.01);
    pass(0.1f);
    EXPECT_FALSE(find("TipMsgLayer"));
}

TEST_F(DialogsTest, AChosenRadioCannotBePressedAgainButACheckBoxFlips) {
    enter(1);
    constexpr Vec2 kPlaces[] = {{152, 75}, {405, 75}};
    OptionRow& row = scene().add(optionRow("yinyue", 100, RowTitle::Centred)).at(512, 289).named("row");
    // Numbers count from 1, so kaiguan_0 starts out chosen. Its first press logs nothing,
    // kaiguan_1 logs 2 once, and going back logs 1.
    row.addRadios("kaiguan_", kPlaces, 1, [this](int number) { log.push_back(std::to_string(number)); });
    row.addCheckBox("wanfa_1", {152, 25}, true, [this](bool on) { log.push_back(on ? "on" : "off"); });

    for (const char* key : {"kaiguan_0", "kaiguan_1", "kaiguan_1", "kaiguan_0", "wanfa_1", "wanfa_1"})
        press("row", key);
    // A touch 20 to the left of the second radio's place must still choose it.
    tap(row.toWorld({405 - 20, 75, 0}));
    EXPECT_THAT(log, ElementsAre("2", "1", "off", "on", "2"));
}

TEST_F(DialogsTest, PlayerInfoShowsTheRunningVariantsRecordAndTheLevel) {
    enter(4);
    // Records are kept by game id less one, so stat[3] belongs to game 4. Player 2's eight hands
    // are booked under game 1 and must not show here.
    global().getPlayer(1).stat[3] = {.play = 3, .win = 1};
    global().getPlayer(1).exp = 250;
    global().getPlayer(2).stat[0] = {.play = 8, .win = 3};
    global().getPlayer(2).exp = 20000;
    // One win in three hands reads 33.3%, and no hands at all read 0.0% instead of dividing by
    // zero. At 20000 the experience is past the last level, so no target follows it.
    const std::pair<int, Texts> seats[] = {
        {1,
         {tr("xiajia"), "50000", tr("zongjushu") + "3", tr("ying") + "1  (33.3%)", tr("dengji") + tr("level_3"),
          tr("dangqianjifen") + "250/330", tr("xiayidengji") + tr("level_4")}},
        {2,
         {tr("zongjushu") + "0", tr("ying") + "0  (0.0%)", tr("dangqianjifen") + "20000",
          tr("xiayidengji") + tr("level_max")}}};

    for (const auto& [seat, texts] : seats) {
        scene().add(create<UserInfoScoreLayer>())->setDatdBySeat(seat);
        pass(kPopIn);
        EXPECT_THAT(textsOf("UserInfoScoreLayer"), IsSupersetOf(texts));
        tap({807, 442});
        EXPECT_FALSE(find("UserInfoScoreLayer"));
    }

    // However many digits a record has, it stays on the panel, whose right edge is at 812.
    global().getPlayer(3).stat[3] = {.play = INT_MAX, .win = INT_MAX};
    global().getPlayer(3).exp = INT_MAX;
    scene().add(create<UserInfoScoreLayer>())->setDatdBySeat(3);
    pass(kPopIn);
    // Measures where each line ends on the screen, with ten-digit numbers in the record.
    forEachLabel("UserInfoScoreLayer", [](const Label& line) {
        EXPECT_LE(line.toWorld({line.getContentSize().width, 0, 0}).x, 812) << line.getString();
    });
}

} // namespace
