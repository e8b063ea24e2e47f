// Entering and leaving a table, and what is remembered.

#include "game/GameTest.h"

#include "app/MusicMgr.h"
#include "client/Voices.h"
#include "engine/platform/Settings.h"

using namespace playtest;
using namespace rules;
using engine::Settings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Visit : public GameTest {
protected:
    void scrollToLastRow() {
        driver->drag({220, 200}, {220, 420});
        driver->wait(1.5f);
    }
    /// Seat 1 wins on the player's first discard, and so takes the bank.
    void loseAHand() {
        deal({.hands = {kIdleHand, "123s 456s 789s 23s 99s"}});
        tapTile("4s");
        tapTile("4s");
        table().onUserOperateCard(1, {ActionCode::Hu});
        robotsPass();
        ASSERT_FALSE(game().isHandRunning());
    }
};

TEST_F(Visit, EachVariantStartsFromItsOwnDefaults) {
    const std::pair<int, CustomRule> cases[] = {
        {1, {.cellMode = 1, .maiMaMode = 1, .magicMode = 1, .maiMaPaiMode = 2}},
        {2, {.cellMode = 1, .maiMaMode = 6, .magicMode = 3, .maiMaPaiMode = 2}},
        {4, {.maiMaMode = 6, .magicMode = 3, .maiMaPaiMode = 2, .siGuiHuPai = true, .yiPaoDuoXiang = true}},
    };
    for (const auto& [gameId, rule] : cases) {
        SCOPED_TRACE(gameId);
        openRules(gameId);
        EXPECT_EQ(shows(tr("maimapai")), gameId != 4);
        press("jinruyouxi");
        ASSERT_EQ(driver->stats().gameId, gameId);
        EXPECT_EQ(game().getCustomRule(), rule);
        chooseFromMenu(MenuItem::Help);
        EXPECT_THAT(dialogs(), ElementsAre("HelpLayer"));
        tapAndWait({847, 515});
        chooseFromMenu(MenuItem::Exit);
        ASSERT_EQ(driver->stats().gameId, 0);
    }
}

TEST_F(Visit, OptionsAreSavedOnEnteringAndForgottenOnClosing) {
    openRules(4);
    choose("changci_1");
    tapAndWait({847, 504});
    ASSERT_THAT(dialogs(), IsEmpty());

    openRules(4);
    choose("guipai_3");
    choose("maima_3");
    scrollToLastRow();
    choose("g4_wanfa_1");
    choose("g4_wanfa_3");
    press("jinruyouxi");
    const CustomRule chosen{
        .maiMaMode = MaiMaMode::Eight, .magicMode = MagicMode::WhiteDragon, .yiPaoDuoXiang = true, .huan3Zhang = true};
    EXPECT_EQ(game().getCustomRule(), chosen);
    EXPECT_TRUE(Settings::get().getBool("MJQuarrex_Huan3Zhang", false));

    launch();
    openRules(4);
    press("jinruyouxi");
    EXPECT_EQ(game().getCustomRule(), chosen);
}

TEST_F(Visit, LeavingInMidHandAsksFirstAndLeavesNothingBehind) {
    const int lobbyNodes = driver->stats().nodes;
    enter(1);
    pressStart();
    driver->wait(12);
    chooseFromMenu(MenuItem::Exit);
    press("quxiao");
    EXPECT_TRUE(game().isHandRunning());
    chooseFromMenu(MenuItem::Exit);
    press("queren");
    driver->wait(30);
    EXPECT_EQ(client::GameMgr::getInstance(), nullptr);
    EXPECT_EQ(driver->stats().nodes, lobbyNodes);
    EXPECT_EQ(global().getSelfPlayer().statOf(1).play, 0);
}

TEST_F(Visit, LeavingAtTheResultScreenStartsNoHand) {
    enter(2);
    loseAHand();
    ASSERT_TRUE(waitForDialog("ResultLayer"));
    driver->wait(2 - 3.0f / Driver::kFramesPerSecond);
    driver->tap({43, 538});
    driver->wait(5);
    EXPECT_EQ(driver->stats().gameId, 0);
    EXPECT_EQ(driver->stats().handsFinished, 1);
}

TEST_F(Visit, AWinAndTheKeptBankOutlastLeavingFromTheResultScreen) {
    openRules(1);
    choose("guipai_2");
    press("jinruyouxi");
    deal({.hands = {"123m 456m 789s 23p 99p N"}, .draws = "C C C 4p"});
    discard("N");
    playRound();
    claim("win");
    ASSERT_TRUE(waitForDialog("ResultLayer"));
    driver->wait(1.5f);
    driver->tap({43, 538});
    ASSERT_EQ(driver->stats().gameId, 0);
    const PlayerData before = global().getSelfPlayer();
    EXPECT_GT(before.coin, PlayerData::kStartingCoins);

    launch();
    openRules(1);
    press("jinruyouxi");
    EXPECT_EQ(game().getCustomRule().magicMode, MagicMode::None);
    const PlayerData& after = global().getSelfPlayer();
    EXPECT_EQ(after.coin, before.coin);
    EXPECT_EQ(after.statOf(1).win, 1);
    EXPECT_EQ(after.exp, 10);
    EXPECT_EQ(game().getLocalBackerSeat(), kPlayerSeat);
    EXPECT_EQ(game().getBankerNum(), 1);
}

TEST_F(Visit, ARestartFindsEverythingSaved) {
    enter(2);
    loseAHand();
    chooseFromMenu(MenuItem::Settings); // Between two hands, a change of voice must leave the next banker alone.
    choose("peiyin_0");
    choose("jiqirenchupaisudu_2");
    driver->tap({470, 444}); // One-touch discard: on.
    driver->tap({615, 384}); // Music: off.
    const PlayerData before = global().getSelfPlayer();
    EXPECT_LT(before.coin, PlayerData::kStartingCoins);

    launch();
    enter(2);
    const PlayerData& after = global().getSelfPlayer();
    EXPECT_EQ(after.coin, before.coin);
    EXPECT_EQ(after.statOf(2).lose, 1);
    EXPECT_EQ(after.exp, 2);
    EXPECT_EQ(game().getDubType(), client::DubType::StandardMan);
    EXPECT_EQ(global().getRobotSpeed(), 3);
    EXPECT_TRUE(global().getIsMahByOneTouch());
    EXPECT_FALSE(MusicMgr::getInstance().getIsBgPlay());
    pressStart();
    EXPECT_EQ(table().getState().bankerSeat, 1);

    global().backToLobby();
    enter(1);
    EXPECT_EQ(game().getDubType(), client::DubType::RegionalWoman) << "each variant has a voice of its own";
}

TEST_F(Visit, AStoredSeatOrVoiceThatDoesNotExistGivesTheDefault) {
    for (const int nonsense : {-1, 5}) {
        Settings::get().setInt("MJSarnovi_Banker", nonsense);
        Settings::get().setInt("MJSarnovi_DubType", nonsense);
        enter(1);
        EXPECT_EQ(game().getLocalBackerSeat(), kPlayerSeat);
        EXPECT_EQ(game().getDubType(), client::DubType::RegionalWoman);
        global().backToLobby();
    }
}

} // namespace
