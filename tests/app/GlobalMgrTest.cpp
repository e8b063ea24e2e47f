/*
 * Covers the state that outlives a single table: coins, props, records, settings, music and the
 * change between lobby and table. Most tests act through GlobalMgr or MusicMgr and then read the
 * result back, some after reloading the saved data or restarting the game. The log collects what a
 * table's controller and its callbacks did, so calls after its end would show up.
 */
#include "app/AnimationMgr.h"
#include "app/AssetPaths.h"
#include "app/FakeJava.h"
#include "app/MusicMgr.h"
#include "app/SceneMgr.h"
#include "app/Tools.h"
#include "app/VariantTest.h"
#include "engine/flat/Sprite.h"

#include <climits>

using namespace engine;
using testing::ElementsAre;

namespace {

using GlobalMgrTest = VariantTest;
// Seats count from 1 here, while getPlayer counts from 0: seat 2 is getPlayer(1).
const std::vector<int> kEveryone{1, 2, 3, 4};

TEST(ScreenFit, UndoesTheStretchAgainstSixteenByNine) {
    // A screen narrower than 16:9 shrinks y, a wider one x: 1024 by 768 gives (4/3)/(16/9) = 0.75,
    // and 2400 by 1080 gives 0.8. At 1776 by 1000, a hair too narrow, both factors are expected to
    // stay 1.
    const std::pair<Size, Vec2> screens[] = {{{1024, 768}, {1, 0.75f}},     {{1280, 800}, {1, 0.9f}},
                                             {{1920, 1080}, {1, 1}},        {{1776, 1000}, {1, 1}},
                                             {{1779, 1000}, {0.99931f, 1}}, {{2400, 1080}, {0.8f, 1}}};
    for (const auto& [frame, factors] : screens) {
        EXPECT_NEAR(SceneMgr::fitFactors(frame).x, factors.x, 1e-5) << frame.width;
        EXPECT_NEAR(SceneMgr::fitFactors(frame).y, factors.y, 1e-5) << frame.width;
    }
}

TEST(Tools, FormattingCutsLongOutput) {
    // The result is one short of 1024 characters, which leaves room for the closing zero.
    EXPECT_EQ(Tools::formatString("%s", std::string(1500, 'x').c_str()), std::string(1023, 'x'));
}

TEST_F(GlobalMgrTest, StartingAndPausingWriteNothingAndASecondLaunchKeepsTheLobby) {
    const Node* lobby = find("LobbyScene");
    global().showTipMsg("still here");
    app.onBackground();
    // Far longer than a tip lasts, so finding it afterwards shows that time stood still in the
    // background.
    pass(5);
    app.onForeground();
    app.onLaunched();
    pass(0.1f);

    EXPECT_EQ(find("LobbyScene"), lobby);
    EXPECT_TRUE(find("TipMsgLayer"));
    // An empty directory proves that neither launching nor pausing saved anything.
    EXPECT_TRUE(std::filesystem::is_empty(engine.files.getWritablePath("")));
    EXPECT_THAT(global().getPlayer(2), testing::FieldsAre(3, tr("duijia"), "tx_face_3.png", 50000, 0, testing::_));
}

TEST_F(GlobalMgrTest, ABalanceStartsAfreshAtNothingAndNeverOverflows) {
    struct Case {
        std::int64_t before, delta, after;
    };
    // A result of zero or less becomes 50000, so 300 - 299 stays 1 but 300 - 300 starts afresh.
    // The last two rows sit at the limits, where a plain addition would overflow.
    for (const Case& row : std::initializer_list<Case>{{300, -299, 1},
                                                       {300, -300, 50000},
                                                       {300, -500, 50000},
                                                       {INT64_MAX - 1, 5, INT64_MAX},
                                                       {INT64_MIN, -5, 50000}}) {
        global().getPlayer(1).coin = row.before;
        global().addPlayerCoin(2, row.delta, false);
        EXPECT_EQ(global().getPlayer(1).coin, row.after) << row.before << ' ' << row.delta;
    }
}

TEST_F(GlobalMgrTest, EveryChangeIsSavedAtOnceButCoinsOnlyWhenAsked) {
    // Reloading throws away what was not saved, so the value read back is the stored one.
    const auto survives = [](const std::function<void()>& change, const std::function<std::int64_t()>& read) {
        change();
        global().loadData();
        return read();
    };
    const auto coins = [] { return global().getSelfPlayer().coin; };
    const auto props = [] { return global().getPropNum(PropType::Unoffered); };
    const auto reward = [] { global().onAdvertResult(0, AdvertType::FreeProp, PropType::Unoffered, 0); };
    const auto use = [] { global().usePropSuccess(PropType::Unoffered); };

    // The five coins are added but not saved, so the reload brings back 50000.
    EXPECT_EQ(survives([] { global().addPlayerCoin(1, 5, false); }, coins), 50000);
    // There is no seat 9, so nobody's balance may change.
    EXPECT_EQ(survives([] { global().addPlayerCoin(9, 5, true); }, coins), 50000);
    EXPECT_EQ(survives([] { global().addPlayerCoin(1, 5, true); }, coins), 50005);
    // Using a prop with none in stock must not go below zero. The next lines build on each other:
    // the reward brings 10, and one use leaves 9.
    EXPECT_EQ(survives(use, props), 0);
    EXPECT_EQ(survives(reward, props), 10);
    EXPECT_EQ(survives(use, props), 9);
    EXPECT_EQ(survives([] { global().setRobotSpeed(3); }, [] { return global().getRobotSpeed(); }), 3);
    EXPECT_EQ(survives([] { global().setMahByOneTouch(true); }, [] { return global().getIsMahByOneTouch(); }), 1);
    EXPECT_EQ(survives([] { global().setWinerByGameEnd(1, {1}, kEveryone); }, [] { return global().getWinCount(); }),
              1);
}

TEST_F(GlobalMgrTest, BooksHandsWithTheirRunsAndExperience) {
    // Seat 7 does not exist and must do no harm. The win itself still counts, as the total at the
    // end shows.
    global().setWinerByGameEnd(1, {1}, {1, 7});
    EXPECT_EQ(global().getSelfPlayer().exp, 0) << "none in the lobby";

    enter(4);
    // Seat 1 wins, wins, draws, wins and loses twice. Seat 3 loses twice, draws, loses and then
    // wins twice.
    for (const std::vector<int>& winners : {std::vector{1}, {1, 2}, {}, {1}, {3}, {3}})
        global().setWinerByGameEnd(4, winners, kEveryone);

    // The longest winning run is 3, although a draw lies inside it: a draw neither extends nor
    // breaks a run.
    EXPECT_EQ(global().getPlayer(0).stat[3],
              (GameStat{.play = 6, .win = 3, .lose = 2, .ping = 1, .csw = 0, .csl = 2, .msw = 3, .msl = 2}));
    EXPECT_EQ(global().getPlayer(2).stat[3],
              (GameStat{.play = 6, .win = 2, .lose = 3, .ping = 1, .csw = 2, .csl = 0, .msw = 2, .msl = 3}));
    // A win brings 10, a draw 5 and a loss 2, so seat 1 has 39 and seat 2, with one win and four
    // losses, 23.
    EXPECT_EQ(global().getPlayer(0).exp, 3 * 10 + 5 + 2 * 2);
    EXPECT_EQ(global().getPlayer(1).exp, 10 + 5 + 4 * 2);
    // Three wins at this table and the one booked from the lobby.
    EXPECT_EQ(global().getWinCount(), 4);
}

TEST_F(GlobalMgrTest, CountersStopAtTheirLimit) {
    enter(1);
    PlayerData& player = global().getSelfPlayer();
    player.exp = INT_MAX;
    // One more hand on full counters would overflow a plain increment. The longest run starts at 0
    // and must jump to the current run's limit.
    player.stat.fill({.play = INT_MAX, .win = INT_MAX, .csw = INT_MAX});
    global().setWinerByGameEnd(1, {1}, kEveryone);

    EXPECT_EQ(player.exp, INT_MAX);
    EXPECT_EQ(player.stat[0], (GameStat{.play = INT_MAX, .win = INT_MAX, .csw = INT_MAX, .msw = INT_MAX}));
    // Each game's record is at the limit, so the overall count has to stop there too instead of
    // wrapping.
    EXPECT_EQ(global().getWinCount(), INT_MAX);
}

TEST_F(GlobalMgrTest, NothingOfATableRunsOnceItsControllerIsGone) {
    enter(2);
    EXPECT_EQ(global().getCurrentGameId(), 2);
    global().setRobotSpeed(3);
    // Leaves three things waiting on the table: a button's callback, an action and a timer. None
    // of them may reach the log.
    global().showMsgLayer("leave?", 1, [this] { log.push_back("touch"); });
    pass(0.5f);
    scene().run(after(0, [this] { log.push_back("action"); }));
    scene().schedule(0.001f, [this] { log.push_back("timer"); });

    global().getSelfPlayer().coin = 777;
    global().backToLobby();
    // Touches the place where the box had its button.
    tap({512, 194});
    pass(0.1f);
    // Comes after the controller has gone, so no second "speed" entry may appear.
    global().setRobotSpeed(1);

    EXPECT_THAT(log, ElementsAre("speed 3", "deleted"));
    EXPECT_EQ(global().getCurrentGameId(), 0);
    EXPECT_THAT(textsOf("LobbyScene"), ElementsAre("777"));
}

TEST_F(GlobalMgrTest, TheOpeningFlourishIsReadyAtTheTableAndKeepsItsTiming) {
    enter(1);
    AnimationMgr& animations = AnimationMgr::getInstance();
    Sprite& flourish = scene().add(sprite("kaiju_ani_1.png"));
    EXPECT_FALSE(animations.runAnimation(flourish, {"unknown"}, hide()));

    // Runs once with all settings spelled out and once with the defaults, which must behave alike.
    // The hide action marks the end, between 0.45 and 0.55 s.
    for (const AnimationParam& param :
         {AnimationParam{kOpeningAnimation, true, 1 / 12.0f, true}, {kOpeningAnimation}}) {
        flourish.setVisible(true);
        ASSERT_TRUE(animations.runAnimation(flourish, param, hide()));
        pass(0.45f);
        EXPECT_TRUE(flourish.isVisible());
        pass(0.1f);
        EXPECT_FALSE(flourish.isVisible());

        // A second visit must not load the animation anew.
        global().openGame(3, {});
    }
}

TEST_F(GlobalMgrTest, ThereIsOneTrackAtATimeAndNoneInTheLobby) {
    MusicMgr& music = MusicMgr::getInstance();
    const auto startTrack = [&](std::string_view path) {
        // Sounds are numbered from 0 in the order they start, so the count before starting is the
        // new track's id.
        const int id = engine.audio.getPlayedCount();
        music.playBackgroundMusic(path, true);
        return id;
    };
    const int first = startTrack(soundPath("kaima"));
    const int second = startTrack(kTableMusic);
    EXPECT_FALSE(engine.audio.isPlaying(first));
    EXPECT_TRUE(engine.audio.isPlaying(second));
    global().backToLobby();
    // The lobby is built once the table has gone, at the next frame.
    pass(1.0f / 60);
    EXPECT_FALSE(engine.audio.isPlaying(second));

    const int third = startTrack(kTableMusic);
    // Switching music off stops the track, and switching it on again in the lobby must not revive
    // it.
    music.setIsBgPlay(false);
    music.setIsBgPlay(true);
    EXPECT_FALSE(engine.audio.isPlaying(third));
}

TEST_F(GlobalMgrTest, SwitchedOffSoundAndVibrationStayOffAfterARestart) {
    FakeJava java;
    const auto makeNoise = [] {
        playClick();
        MusicMgr::getInstance().playBackgroundMusic(kTableMusic, true);
        MusicMgr::getInstance().doVibrator(200);
    };
    makeNoise();
    MusicMgr::getInstance().setIsBgPlay(false);
    MusicMgr::getInstance().setIsEffectPlay(false);
    MusicMgr::getInstance().setIsVibrator(false);
    restart();
    makeNoise();

    // The click and the music of the first call are the only sounds; the call after the restart
    // adds none.
    EXPECT_EQ(engine.audio.getPlayedCount(), 2);
    EXPECT_THAT(java.calls, ElementsAre("doVibrator 200"));
    // The default is true, so a false can only come from a stored value.
    for (const char* key : {"IsBGPlay", "IsEfPlay", "IsVibrator"})
        EXPECT_FALSE(engine.settings.getBool(key, true)) << key;
}

} // namespace
