// Long runs, in shards that ctest plays side by side.

#include "game/GameTest.h"

#include "table/ButtonLayer.h"

#include <fmt/core.h>

#include <random>

using namespace playtest;
using namespace rules;

namespace {

// 200 hands of each variant, and fewer under the sanitizers.
#ifdef __SANITIZE_ADDRESS__
constexpr int kShards = 1;
constexpr int kVisits = 4;
constexpr int kHandsPerVisit = 1;
#else
constexpr int kShards = 4;
constexpr int kVisits = 5;
constexpr int kHandsPerVisit = 10;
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
class Soak : public GameTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    /// Calls `passTime` over and over, while the hands are played.
    void play(const std::function<void()>& passTime) {
        constexpr std::int64_t kFrameLimit = std::int64_t{kVisits} * kHandsPerVisit * 200 * Driver::kFramesPerSecond;
        const auto [gameId, shard] = GetParam();
        std::srand(100 * gameId + shard);
        random.seed(shard);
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

    /// A restless player: any tile, twice, or any button that belongs to the hand, at any moment.
    void touchSomething() {
        std::vector<engine::Vec2> targets;
        for (const engine::Button* button : findAll<engine::Button>(*findAll<ButtonLayer>().at(0)))
            targets.push_back(screenPositionOf(*button));
        if (targets.empty())
            targets = driver->getProbe().tileTargets();
        if (findNode("huan3zhangNode"))
            targets.insert(targets.end(), 5, {512, 164});
        if (!targets.empty()) {
            const engine::Vec2 target = targets[random() % targets.size()];
            for (unsigned taps = random() % 4 == 0 ? 1 : 2; taps > 0; --taps)
                driver->tap(target);
        }
        driver->wait(0.01f * static_cast<float>(random() % 50));
    }

    std::mt19937 random;
};

TEST_P(Soak, Untouched) {
    play([this] { driver->wait(1); });
}

TEST_P(Soak, Touched) {
    play([this] { touchSomething(); });
}

std::string shardName(const ::testing::TestParamInfo<Soak::ParamType>& info) {
    return fmt::format("game{}_shard{}", std::get<0>(info.param), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Hands, Soak, ::testing::Combine(::testing::Values(1, 2, 4), ::testing::Range(0, kShards)),
                         shardName);

/// Everything else that can be touched: menus, dialogs, props, leaving and coming back.
class Monkey : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNothing) {
    for (int visit = 0; visit < kVisits * kShards; ++visit) {
        if (client::GameMgr::getInstance())
            global().backToLobby();
        enter(GetParam(), {.magicMode = 1 + visit % 4, .huan3Zhang = true});
        pressStart();
        driver->monkey(60, visit);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, Monkey, ::testing::Values(1, 2, 4));

} // namespace
