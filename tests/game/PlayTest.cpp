// Discards, claims and wins.

#include "game/GameTest.h"

#include "client/hud/GameUILayer.h"
#include "client/hud/PlayerUI.h"
#include "client/scene/GameScene.h"
#include "engine/flat/BitmapLabel.h"
#include "table/ComboButton.h"
#include "table/Direct.h"
#include "table/MahLayer.h"
#include "table/TingTip.h"

#include <algorithm>

using namespace playtest;
using namespace rules;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

namespace {

class Play : public GameTest {
protected:
    static const Direct& view(int seat) { return game().getGameScene().getMahLayer().getDirect(seat); }
    static bool showsHints() { return !findAll<TingTip>().empty(); }
    static bool showsDigits(std::string_view text) {
        return std::ranges::count(findAll<engine::BitmapLabel>(), text, &engine::BitmapLabel::getString) > 0;
    }
    static auto isMeld(int kind, std::string_view card) {
        return AllOf(Field(&tagWeaveItem::weaveKind, kind), Field(&tagWeaveItem::centerCard, tile(card)));
    }
    static std::ptrdiff_t endBanners() { return std::ranges::count(findAll(), "end_ani", &engine::Node::getName); }
};

TEST_F(Play, BeginsWhenTheDealOfItsWildModeHasBeenShown) {
    const std::pair<int, float> cases[] = {{MagicMode::TurnedUp, 10.8f},
                                           {MagicMode::RedDragon, 7.6f},
                                           {MagicMode::WhiteDragon, 7.6f},
                                           {MagicMode::None, 7.3f}};
    for (const auto& [mode, seconds] : cases) {
        SCOPED_TRACE(mode);
        enter(1, {.magicMode = mode});
        pressStart();
        driver->wait(6);
        EXPECT_EQ(game().getMammon(), kNoCard);
        driver->wait(seconds - 6.1f);
        EXPECT_FALSE(game().getGameScene().hasPlayBegun());
        driver->wait(0.15f);
        EXPECT_TRUE(game().getGameScene().hasPlayBegun());
        EXPECT_EQ(game().getMammon(), table().getLogic().GetMagicCard());
        EXPECT_THAT(seat(kPlayerSeat).discards, IsEmpty()) << "the driver did not wait for the deal";
        global().backToLobby();
    }
}

TEST_F(Play, ATileIsDiscardedByASecondTapOrADragButNeverAWildOne) {
    enter(1, {.magicMode = MagicMode::WhiteDragon});
    deal({.hands = {kIdleHand}, .draws = "1m 2m 3m 4m"});
    tapTile("P");
    tapTile("P");
    EXPECT_TRUE(shows(tr("guipaibun")));
    tapTile("4s");
    EXPECT_THAT(seat(0).discards, IsEmpty());
    tapTile("4s");
    EXPECT_EQ(seat(0).discards, tiles("4s"));

    robotsPass();
    playRound();
    driver->drag(screenPositionOf(*view(0).getRow().getMahs().back()), {600, 300});
    EXPECT_EQ(seat(0).discards, tiles("4s 4m"));
}

TEST_F(Play, APungIsClaimedFromItsButtonAndBringsHints) {
    enter(1);
    deal({.hands = {"55m 123s 456s 789s E S N"}, .draws = "5m"});
    discard("N");
    playRound();
    claim("pung");
    EXPECT_THAT(seat(0).weaveItems, ElementsAre(isMeld(ActionCode::Peng, "5m")));
    driver->wait(1);
    EXPECT_TRUE(showsHints());
    discard("E");
    EXPECT_FALSE(showsHints());
}

TEST_F(Play, AChowIsPickedInTheChooser) {
    enter(2);
    deal({.hands = {"3467m 147s 258p ESW N"}, .draws = "C C 5m"});
    discard("N");
    playRound();
    claim("chow");

    const auto choosers = findAll<ComboButton>();
    ASSERT_EQ(choosers.size(), 1);
    ASSERT_EQ(choosers[0]->getChildren().size(), 3);
    driver->tap(*choosers[0]->getChildByTag(1));
    EXPECT_THAT(seat(0).weaveItems, ElementsAre(isMeld(ActionCode::ChiCenter, "5m")));
    EXPECT_EQ(table().getHandCards(0), tiles("37m 147s 258p ESW"));
    driver->wait(2);
}

TEST_F(Play, AKongIsPaidAtOnceAndShownALittleLater) {
    enter(1);
    deal({.hands = {"111m 147s 258p ESWN 1m"}, .draws = "9p", .offer = ActionCode::Gang});
    claim("kong");
    const std::int64_t coins = global().getSelfPlayer().coin;
    EXPECT_GT(coins, PlayerData::kStartingCoins);
    EXPECT_FALSE(showsDigits(std::to_string(coins)));
    driver->wait(2);
    EXPECT_TRUE(showsDigits(std::to_string(coins)));
    EXPECT_TRUE(showsDigits("+" + std::to_string(coins - PlayerData::kStartingCoins)));
}

TEST_F(Play, AFortuneOfManyDigitsStaysOnItsPlate) {
    enter(1);
    for (int seat = 0; seat < 4; ++seat)
        global().getPlayer(seat).coin = std::int64_t{1} << (15 * seat + 17);
    game().getGameScene().getUILayer().refreshPlayerCoin();
    const auto panels = findAll<client::PlayerUI>();
    ASSERT_EQ(panels.size(), 4u);
    for (client::PlayerUI* panel : panels) {
        const auto& coins = *findAll<engine::BitmapLabel>(*panel).front();
        const engine::Node& plate = *coins.getParent();
        const float end = coins.toWorld({coins.getContentSize().width, 0, 0}).x;
        EXPECT_LE(end, plate.toWorld({plate.getContentSize().width, 0, 0}).x) << coins.getString();
    }
}

TEST_F(Play, ADrawnHandShowsTheCoinsOfALastKong) {
    enter(1);
    deal({.hands = {"111m 147s 258p ESWN 1m"}, .draws = "9p", .offer = ActionCode::Gang});
    claim("kong");
    const_cast<Wall&>(table().getState().wall) = Wall();
    discard("N");
    ASSERT_FALSE(game().isHandRunning());
    EXPECT_TRUE(showsDigits(std::to_string(global().getSelfPlayer().coin)));
    ASSERT_TRUE(waitForDialog("ResultLayer", 5.4f));
    EXPECT_EQ(global().getSelfPlayer().statOf(1).ping, 1);
}

TEST_F(Play, ASelfDrawnWinIsBookedShownAndFollowedByTheNextHand) {
    enter(1, {.maiMaMode = MaiMaMode::Four, .magicMode = MagicMode::None});
    deal({.hands = {"123m 456m 789s 23p 99p N"}, .draws = "C C C 4p"});
    discard("N");
    playRound();
    claim("win");

    const PlayerData& player = global().getSelfPlayer();
    const std::int64_t gain = player.coin - PlayerData::kStartingCoins;
    EXPECT_GT(gain, 0);
    EXPECT_EQ(player.statOf(1).win, 1);
    EXPECT_EQ(game().getBankerNum(), 1);
    EXPECT_TRUE(waitForDialog("MaiMaLayer", 2));
    ASSERT_TRUE(waitForDialog("ResultLayer"));
    driver->wait(1.4f);
    EXPECT_THAT(dialogs(), ElementsAre("ResultLayer"));
    EXPECT_TRUE(shows(tr("zimohu")));
    EXPECT_TRUE(shows(tr("gongyinbei", gain / 100)));

    driver->tap({160, 538});
    EXPECT_FALSE(shows(tr("zimohu")));
    driver->tap({512, 325});
    EXPECT_TRUE(shows(tr("zimohu")));

    driver->wait(0.6f);
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_TRUE(game().isHandRunning());
    EXPECT_EQ(endBanners(), 0);
}

TEST_F(Play, AWinOnADiscardTakesTheTileFromThePile) {
    enter(2, {.maiMaMode = MaiMaMode::TwoPerSeat, .magicMode = MagicMode::None});
    deal({.hands = {"123s 456s 789s 23s 99s N"}, .draws = "4s"});
    discard("N");
    playRound();
    claim("win");
    EXPECT_THAT(view(1).getPile().getMahs(), IsEmpty());
    EXPECT_TRUE(waitForDialog("MaiMaSJLayer", 2));
    ASSERT_TRUE(waitForDialog("ResultLayer"));
    driver->wait(1.4f);
    EXPECT_TRUE(shows(tr("dianpaohu") + "-" + tr("qingyise")));

    driver->tap({512, 40});
    EXPECT_TRUE(game().isHandRunning());
    const Cards dealt = table().getHandCards(0);
    driver->wait(2);
    EXPECT_EQ(table().getHandCards(0), dealt) << "Continue was followed by a second deal";
}

TEST_F(Play, SeveralSeatsWinOnOneDiscard) {
    for (const int gameId : {2, 4}) {
        SCOPED_TRACE(gameId);
        enter(gameId, {.maiMaMode = MaiMaMode::None, .magicMode = MagicMode::None, .yiPaoDuoXiang = true});
        deal({.hands = {"123s 456s 789s 23s 99s N", "", "", "111p 222p 333p 44s 55p"}, .draws = "4s"});
        discard("N");
        robotDiscards();
        table().onUserOperateCard(3, {ActionCode::Hu});
        robotsPass();
        claim("win");
        EXPECT_EQ(endBanners(), 2);
        EXPECT_EQ(global().getPlayer(0).statOf(gameId).win, 1);
        EXPECT_EQ(global().getPlayer(3).statOf(gameId).win, 1);
        ASSERT_TRUE(waitForDialog("ResultLayer", 4.3f));
        driver->wait(1);
        EXPECT_TRUE(shows(tr("dianpaohu") + "-" + tr("yipaoshuang") + "-" + tr("qingyise")));
        global().backToLobby();
    }
}

TEST_F(Play, ARobbedKongGivesUpItsFourthTile) {
    for (const int gameId : {1, 2, 4}) {
        SCOPED_TRACE(gameId);
        enter(gameId);
        deal({.hands = {"123s 567s 789s 23s 99p 4s", "444s N"}, .draws = "C C F"});
        tapTile("4s");
        tapTile("4s");
        table().onUserOperateCard(1, {ActionCode::Peng});
        robotsPass();
        driver->wait(1);
        table().onUserOutCard(1, {tile("N")});
        robotsPass();
        playRound();
        discard("F");
        table().onUserOperateCard(1, {ActionCode::Gang, tile("4s")});
        robotsPass();
        claim("win");
        EXPECT_EQ(view(1).getMelds().getMelds().at(0).mahs.size(), 3);
        ASSERT_TRUE(waitForDialog("ResultLayer"));
        driver->wait(1);
        EXPECT_THAT(shownTexts(), ::testing::Contains(::testing::StartsWith(tr("qiangganghu"))));
        global().backToLobby();
    }
}

TEST_F(Play, EventsThatOutrunTheirAnimationsLoseNoTile) {
    enter(1);
    deal({.hands = {kIdleHand}, .draws = "1m 2m 3m 4m 5m"});
    discard("4s");
    for (int robot = 1; robot < kSeatCount; ++robot) {
        robotDiscards();
        robotsPass();
    }
    driver->wait(3);
    EXPECT_EQ(view(0).getRow().getValues(), tiles("179s 2358p ESWN FP 4m"));
    discard("4m");
}

TEST_F(Play, HintsForTheHandBeforeAKongAreNotShownAfterIt) {
    enter(1);
    deal({.hands = {"1113m 456s 789s 99p E N"}, .draws = "C C C 1m S"});
    discard("N");
    for (int robot = 1; robot < kSeatCount; ++robot) {
        robotDiscards();
        robotsPass();
    }
    claim("kong"); // Throwing the East would have left the hand ready; after the kong no discard does.
    driver->wait(1);
    EXPECT_FALSE(showsHints());
}

TEST_F(Play, AClaimResultThatNamesNoMeldOnlyPassesTheTurn) {
    enter(1);
    deal({.hands = {kIdleHand}});
    const playtest::Stats before = driver->stats();
    for (const int code : {ActionCode::Hu, ActionCode::ChiLeft | ActionCode::Peng}) {
        game().onUserOperateCard({.operateSeat = 2, .operateCode = code, .operateCard = tile("5m")});
        EXPECT_EQ(game().getStatus().currentSeat, 2);
        EXPECT_EQ(std::ssize(game().getStatus().handCards[2]), kHandSize);
        EXPECT_EQ(driver->stats().soundsPlayed, before.soundsPlayed) << "a voice line";
        EXPECT_EQ(driver->stats().nodes, before.nodes) << "a banner or a meld";
    }
}

TEST_F(Play, TheProbeCountsEveryKindOfMismatch) {
    enter(1);
    deal({.hands = {"55m 123s 456s 789s E S N"}, .draws = "5m"});
    discard("N");
    playRound();
    claim("pung");
    driver->wait(3);

    auto& seats = const_cast<TableState&>(table().getState()).seats;
    Mah& first = *view(0).getRow().getMahs()[0];
    Mah& second = *view(0).getRow().getMahs()[1];
    const auto trueSeats = seats;
    const std::array truePlaces{first.getPosition3D(), second.getPosition3D()};
    const std::function<void()> faults[] = {
        [&] { std::swap(seats[0].hand[0], seats[0].hand[9]); },
        [&] { ++seats[2].hand[0]; },
        [&] { seats[0].discards[0] = tile("1p"); },
        [&] { seats[0].weaveItems[0].cards[1] = tile("1p"); },
        [&] { first.setVisible(false); },
        [&] { first.setPosition3D(truePlaces[1]); },
        [&] { first.setPosition3D(truePlaces[1]), second.setPosition3D(truePlaces[0]); },
    };
    for (const auto& fault : faults) {
        fault();
        driver->wait(1);
        EXPECT_EQ(driver->stats().viewMismatches, ++expectedMismatches);
        seats = trueSeats;
        engine::Placed(first).at(truePlaces[0]).shown(true);
        second.setPosition3D(truePlaces[1]);
        driver->wait(1);
    }
}

} // namespace
