#include "game/GameTest.h"

#include "client/scene/GameScene.h"
#include "engine/flat/Sprite.h"

#include <algorithm>

using namespace playtest;
using namespace rules;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Props : public GameTest {
protected:
    void openProps() { tapAndWait({924, 540}); }
    void closeProps() { tapAndWait({847, 515}); }
    void use(PropType type) { tapAndWait({287 + 225 * static_cast<int>(type), 184}); }
    static void grant(PropType type) { global().onAdvertResult(AdvertCode::kWatched, AdvertType::FreeProp, type, 0); }

    /// The hand's tiles come first among the buttons, and the kinds to choose from last.
    void pick(std::string_view given, std::string_view wanted) {
        const auto buttons = liveButtons();
        if (!given.empty())
            driver->tap(**std::ranges::find(buttons, tile(given), &engine::Node::getTag));
        if (!wanted.empty())
            driver->tap(**std::ranges::find(buttons.rbegin(), buttons.rend(), tile(wanted), &engine::Node::getTag));
    }

    /// Also waits for the tip to go.
    void expectTip(std::string_view key) {
        EXPECT_TRUE(shows(tr(key))) << key;
        driver->wait(1.5f);
    }

    void change(std::string_view given, std::string_view wanted) {
        openProps();
        use(PropType::ChangeOneCard);
        pick(given, wanted);
        press("querengenghuan");
    }
};

TEST_F(Props, OneIsEarnedAndThenTurnsAHandIntoAWin) {
    enter(1);
    deal({.hands = {"123m 456m 789s 23p 99p N"}, .draws = "4p"});
    openProps();
    use(PropType::ChangeOneCard);
    expectTip("propbuzu");
    press("mianfeihuoqu");
    ASSERT_TRUE(waitForDialog("Interlude", 2));
    driver->wait(7);
    EXPECT_TRUE(shows("3"));
    closeProps();

    change("N", "4p");
    EXPECT_TRUE(shows(tr("huanpaichenggong")));
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(global().getPropNum(PropType::ChangeOneCard), 2);
    claim("win");
    EXPECT_EQ(global().getSelfPlayer().statOf(1).win, 1);
}

TEST_F(Props, EachRefusalSaysWhy) {
    for (const PropType type : {PropType::ChangeOneCard, PropType::ChangeAllCard, PropType::LookOtherCard})
        grant(type);
    const auto expectRefusal = [this](PropType type, std::string_view key) {
        openProps();
        use(type);
        EXPECT_THAT(dialogs(), ElementsAre("PropsLayer"));
        expectTip(key);
        closeProps();
    };
    enter(1);
    expectRefusal(PropType::ChangeOneCard, "zaiyouxishiyong");
    expectRefusal(PropType::LookOtherCard, "zaiyouxishiyong");
    deal({.hands = {kIdleHand}, .draws = "1m 2m"});
    expectRefusal(PropType::ChangeAllCard, "fapaishiyong");
    change("E", "1m");
    change("S", "2m");
    expectRefusal(PropType::ChangeOneCard, "yijuzhishiyong");
    discard("N");
    expectRefusal(PropType::ChangeOneCard, "lundaozjchupai");
}

TEST_F(Props, AChangeThatCannotBeMadeCostsNothingAndKeepsItsDialog) {
    grant(PropType::ChangeOneCard);
    enter(2);
    deal({.hands = {kIdleHand, "9999m"}, .draws = "1m 2m 3m 4m 5m"});
    openProps();
    use(PropType::ChangeOneCard);
    const std::array<std::string_view, 3> attempts[] = {{"", "", "qingxuanzeshoupaipai"},
                                                        {"E", "", "qingxuanzemubiaopai"},
                                                        {"", "E", "genghuanxiangtongpai"},
                                                        {"", "9m", "huanpaishibai"}};
    for (const auto& [given, wanted, tip] : attempts) {
        pick(given, wanted);
        press("querengenghuan");
        expectTip(tip);
    }

    game().outCard(tile("N")); // As the driver does, when the player takes too long.
    pick("", "5m");
    press("querengenghuan");
    expectTip("lundaozjchupai");
    EXPECT_THAT(dialogs(), ElementsAre("PropsLayer", "ChangeOneCardLayer"));
    EXPECT_EQ(global().getPropNum(PropType::ChangeOneCard), 3);
}

TEST_F(Props, TheTilesOnOfferAreThoseOfTheVariant) {
    grant(PropType::ChangeOneCard);
    for (const auto& [gameId, kinds] : {std::pair{1, 34}, {4, 25}}) {
        enter(gameId);
        deal({.hands = {kIdleHand}});
        openProps();
        use(PropType::ChangeOneCard);
        const auto isTile = [](const engine::Node* button) { return table().getLogic().IsValidCard(button->getTag()); };
        EXPECT_EQ(std::ranges::count_if(liveButtons(), isTile), kHandSize + 1 + kinds);
        global().backToLobby();
    }
}

TEST_F(Props, LookingIsPaidForOnceAHand) {
    constexpr engine::Vec2 kLookButton{844, 534};
    constexpr engine::Vec2 kCloseLook{887, 506};
    grant(PropType::LookOtherCard);
    enter(1);
    deal({.hands = {"123m 456m 789s 234p 99p"}, .offer = ActionCode::Hu});
    tapAndWait(kLookButton);
    EXPECT_THAT(dialogs(), IsEmpty());

    openProps();
    use(PropType::LookOtherCard);
    ASSERT_THAT(dialogs(), ElementsAre("PropsLayer", "LookOtherCardLayer"));
    EXPECT_GE(findAll<engine::Sprite>(*findNode("LookOtherCardLayer")).size(), 2 * 3 * kHandSize);
    tapAndWait(kCloseLook);
    closeProps();
    tapAndWait(kLookButton);
    EXPECT_THAT(dialogs(), ElementsAre("LookOtherCardLayer"));
    EXPECT_EQ(global().getPropNum(PropType::LookOtherCard), 2);
    tapAndWait(kCloseLook);

    claim("win");
    tapAndWait(kLookButton);
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(Props, ChangingAllTilesShowsTheNewHandAndPlaysOn) {
    grant(PropType::ChangeAllCard);
    enter(2);
    pressStart();
    driver->wait(7);
    game().getGameScene().onUseChangeAllCardCb1();
    EXPECT_EQ(global().getPropNum(PropType::ChangeAllCard), 2);
    EXPECT_TRUE(playOutHand());
}

} // namespace
