#pragma once

#include <cstdint>

namespace rules {

/// The stake level.
struct CellMode {
    static constexpr int Low = 1;
    static constexpr int High = 2;
};

/// Which tile is wild ("magic"). Any other value gives none.
struct MagicMode {
    static constexpr int TurnedUp = 1; ///< the successor of a tile turned up from the wall
    static constexpr int RedDragon = 2;
    static constexpr int None = 3;
    static constexpr int WhiteDragon = 4;
};

/// How many horses are bought (mai ma) after a win. Any other value buys none.
struct MaiMaMode {
    static constexpr int SixWithoutWild = 1; ///< four, or six for a win without a wild tile
    static constexpr int Four = 2;
    static constexpr int Six = 3;
    static constexpr int Eight = 4;
    static constexpr int None = 5;
    static constexpr int OnePerSeat = 6;
    static constexpr int TwoPerSeat = 7;
};

/// Where the horse tiles come from.
struct MaiMaPaiMode {
    static constexpr int Wall = 1;
    static constexpr int FreshSet = 2;
};

/// The options of a game. A table ignores those that its variant does not have.
struct CustomRule {
    int timeOutCard = 15;     ///< seconds on the clock for a discard; the table sets no limit
    int timeOperateCard = 10; ///< the same for a claim
    int cellMode = CellMode::Low;
    int maiMaMode = MaiMaMode::SixWithoutWild;
    int magicMode = MagicMode::TurnedUp;
    int maiMaPaiMode = MaiMaPaiMode::FreshSet;
    bool jiHuDianPao = false;   ///< a hand of no class may win on a discard
    bool siGuiHuPai = false;    ///< four wild tiles win by themselves
    bool yiPaoDuoXiang = false; ///< several seats may win on one tile
    bool huan3Zhang = false;    ///< a hand opens with the exchange of three tiles

    /// The base stake, in coins.
    constexpr std::int64_t cellScore() const { return cellMode == CellMode::High ? 1000 : 100; }

    bool operator==(const CustomRule&) const = default;
};

/// The robot driver's delays, in seconds.
struct RobotConfig {
    float startTime = 6.5f; ///< added to the banker's first turn, so that the deal can be shown
    float outTimeMin = 1.0f;
    float outTimeMax = 1.0f;
    float actionTimeMin = 1.0f;
    float actionTimeMax = 1.0f;
};

} // namespace rules
