#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

class GameProbe;

/// The state of the game at one moment.
struct Stats {
    static Stats gather(const GameProbe& probe);
    /// One line.
    std::string toJson() const;
    bool operator==(const Stats&) const = default;

    /// 0 in the lobby.
    int gameId = 0;
    /// The names of the open ones.
    std::vector<std::string> dialogs;
    int handsFinished = 0;
    std::array<std::int64_t, 4> coins{};
    int nodes = 0;
    /// Paths, frames and language keys.
    std::vector<std::string> missingAssets;
    int soundsPlayed = 0;
    int viewMismatches = 0;
};

} // namespace playtest
