/*
 * Plays the opening exchange of three tiles in game 4, with the white dragon as the wild tile. The
 * fixture enters the game with both rules on, and the tests then choose tiles by hand, leave the
 * choice to the driver, or change the whole hand while the exchange is open. They watch the panel
 * and whether play has begun, since play must wait for the exchanged tiles.
 */
#include "game/GameTest.h"

#include "client/scene/GameScene.h"
#include "table/TingTip.h"
#include "variant3/client/GameMgr.h"

using namespace playtest;
using namespace ::testing;

namespace {

class Exchange : public GameTest {
protected:
    Exchange() { enter(4, {.magicMode = rules::MagicMode::WhiteDragon, .huan3Zhang = true}); }

    static game4::GameMgr& exchange() { return static_cast<game4::GameMgr&>(game()); }
    static bool showsPanel() { return findNode("huan3zhangNode") != nullptr; }
    bool waitForPlay() {
        return driver->waitUntil([] { return game().getGameScene().hasPlayBegun(); }, 12);
    }
    /// A touch beside the hand lowers whatever was suggested.
    void select(std::initializer_list<std::string_view> names) {
        driver->tap({512, 400});
        for (const std::string_view name : names)
            tapTile(name);
    }
};

TEST_F(Exchange, ThePlayerGivesAwayExactlyThreeTilesAndNoWildOne) {
    deal({.hands = {"123s 456s 789s EE P 9p N", "111222333p SSSS", "444555666p WWWW", "777888p CCCC FFF"}});
    // The wild P is refused with a message, so two tiles are chosen and confirming leaves the
    // panel open.
    select({"1s", "P", "5s"});
    EXPECT_TRUE(shows(tr("g4_guipainochange")));
    press("queren");
    EXPECT_TRUE(showsPanel());

    global().onAdvertResult(AdvertCode::kWatched, AdvertType::FreeProp, PropType::ChangeOneCard, 0);
    EXPECT_FALSE(game().isCanUseProp(PropType::ChangeOneCard));
    EXPECT_TRUE(shows(tr("g4_huanpainouse")));

    tapTile("8s");
    press("queren");
    EXPECT_FALSE(showsPanel());
    // The stacked deal holds the robots still, and they have to hand in their tiles before play
    // can begin.
    game().setRobotStop(false);
    ASSERT_TRUE(waitForPlay());
    // Eleven tiles stay and three arrive. The robots were dealt circles and honours alone, so none
    // of the bamboos given away can come back from them.
    EXPECT_THAT(table().getHandCards(0), IsSupersetOf(tiles("234679s EE P 9p N")));
    EXPECT_THAT(table().getHandCards(0), Not(Contains(AnyOfArray(tiles("158s")))));
    EXPECT_THAT(findAll<TingTip>(), IsEmpty()) << "the dealt hand was ready, but this one is not";
    driver->wait(1);
}

TEST_F(Exchange, LeftAloneItIsMadeByTheDriver) {
    pressStart();
    driver->wait(8);
    EXPECT_TRUE(showsPanel());
    EXPECT_EQ(exchange().getH3zCards().size(), 3);
    EXPECT_FALSE(game().getGameScene().hasPlayBegun());
    ASSERT_TRUE(waitForPlay());
    EXPECT_FALSE(showsPanel());
    EXPECT_TRUE(playOutHand());
}

TEST_F(Exchange, ANewDealDuringItIsOfferedAgainAndPlayWaitsForTheTilesThatArrive) {
    constexpr float kShownFor = 1; // The new hand is shown for a second before play would go on.
    constexpr float kRobotsHandIn = 9.1f;
    global().onAdvertResult(AdvertCode::kWatched, AdvertType::FreeProp, PropType::ChangeAllCard, 0);
    // The two moments lie on either side of the robots' turn: 7.7 + 1 = 8.7 comes before 9.1, so
    // the panel returns, while 8.3 + 1 = 9.3 comes after it and the panel stays away.
    for (const float at : {7.7f, 8.3f}) {
        SCOPED_TRACE(at);
        enter(4, {.magicMode = rules::MagicMode::WhiteDragon, .huan3Zhang = true});
        pressStart();
        driver->wait(at);
        game().getGameScene().onUseChangeAllCardCb1();
        EXPECT_THAT(table().getHandCards(0), IsSupersetOf(exchange().getH3zCards())) << "suggested from the old hand";

        driver->wait(kShownFor + 0.1f);
        const bool askedAgain = at + kShownFor < kRobotsHandIn;
        EXPECT_EQ(showsPanel(), askedAgain);
        EXPECT_FALSE(game().getGameScene().hasPlayBegun()) << "play began before the exchanged tiles arrived";
        ASSERT_TRUE(waitForPlay());
        EXPECT_TRUE(playOutHand());
        global().backToLobby();
    }
}

} // namespace
