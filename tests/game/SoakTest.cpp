// Long runs, in shards that ctest plays side by side.

#include "game/GameTest.h"

#include "playtest/Soak.h"

#include <fmt/core.h>

using namespace playtest;
using namespace rules;

namespace {

// 200 hands of each variant, and fewer under the sanitizers.
#ifdef __SANITIZE_ADDRESS__
constexpr int kShards = 1;
constexpr int kVisits = 4;
constexpr int kHandsPerVisit = 1;
constexpr float kSecondsInPlay = 120;
#else
constexpr int kShards = 4;
constexpr int kVisits = 5;
constexpr int kHandsPerVisit = 10;
constexpr float kSecondsInPlay = 900;
#endif

/// The options cycle with different periods, so that the visits meet them in many combinations.
CustomRule ruleNumber(int n) {
    return {.cellMode = 1 + n / 5 % 2,
            .maiMaMode = 1 + n % 7,
            .magicMode = 1 + n % 4,
            .maiMaPaiMode = 1 + n / 3 % 2,
            .jiHuDianPao = n % 3 != 0,
            .siGuiHuPai = n / 4 % 2 == 0,
            .yiPaoDuoXiang = n % 5 != 1,
            .huan3Zhang = n % 3 != 1};
}

/// The game id and the shard.
class Hands : public GameTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    /// Calls `passTime` over and over, while the hands are played.
    void play(const std::function<void()>& passTime) {
        constexpr std::int64_t kFrameLimit = std::int64_t{kVisits} * kHandsPerVisit * 200 * Driver::kFramesPerSecond;
        const auto [gameId, shard] = GetParam();
        std::srand(100 * gameId + shard);
        for (int visit = 1; visit <= kVisits; ++visit) {
            enter(gameId, ruleNumber(shard * kVisits + visit));
            pressStart();
            while (driver->getProbe().getHandsFinished() < visit * kHandsPerVisit) {
                ASSERT_LT(driver->getFrameCount(), kFrameLimit) << "a hand has stalled";
                passTime();
            }
            ASSERT_TRUE(waitForDialog("ResultLayer"));
            driver->wait(1);
            global().backToLobby();
        }
    }
};

TEST_P(Hands, Untouched) {
    play([this] { driver->wait(1); });
}

TEST_P(Hands, Touched) {
    Monkey monkey(std::get<1>(GetParam()));
    play([&] { monkey.play(*driver); });
}

std::string shardName(const ::testing::TestParamInfo<Hands::ParamType>& info) {
    return fmt::format("game{}_shard{}", std::get<0>(info.param), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Soak, Hands, ::testing::Combine(::testing::Values(1, 2, 4), ::testing::Range(0, kShards)),
                         shardName);

struct Session {
    int gameId;
    int width;
    int height;
    int seed = gameId;
    float secondsInPlay = kSecondsInPlay;
};

/// Everything else that can be touched: menus, dialogs, props, leaving and coming back. `scripts/soak` is the long
/// form.
class Sessions : public ::testing::TestWithParam<Session> {};

TEST_P(Sessions, BreakNothing) {
    const auto [gameId, width, height, seed, secondsInPlay] = GetParam();
    Driver driver({.width = width, .height = height, .seed = static_cast<unsigned>(seed)});
    const SoakReport report = Soak(driver, gameId, seed).run(secondsInPlay);
    EXPECT_GT(report.hands, 0);
    EXPECT_GT(report.backgroundTrips, 0);
    EXPECT_GT(report.framesDrawn, 0);
}

INSTANTIATE_TEST_SUITE_P(Soak, Sessions,
                         ::testing::Values(Session{1, 320, 180}, Session{2, 320, 240}, Session{4, 400, 180},
                                           // Twenty visits, over which the driver's caches once passed for a leak.
                                           Session{2, 320, 180, 102, 2400}),
                         [](const auto& info) {
                             return fmt::format("game{}_seed{}", info.param.gameId, info.param.seed);
                         });

TEST(Soak, NoticesAStalledHandAndALeakedNode) {
    std::vector<engine::Ref<engine::Node>> leaked;
    const std::pair<const char*, std::function<void(client::GameMgr&)>> faults[] = {
        {"stalled", [](client::GameMgr& game) { game.setRobotStop(true); }},
        {"nodes in the lobby", [&leaked](client::GameMgr&) { leaked = {engine::create<engine::Node>()}; }},
    };
    for (const auto& fault : faults) {
        Driver driver({.width = 320, .height = 180});
        const engine::Subscription saboteur = engine::Scheduler::get().scheduleUpdate([&fault](float) {
            if (client::GameMgr* game = client::GameMgr::getInstance())
                fault.second(*game);
        });
        EXPECT_THAT([&driver] { Soak(driver, 1, 1).run(100); },
                    ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(fault.first)));
        leaked.clear();
    }
}

} // namespace
