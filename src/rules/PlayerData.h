#pragma once

#include <array>
#include <cstdint>
#include <string>

/// One player's record in one variant. The fields are named as their keys in the profile.
struct GameStat {
    int play = 0;
    int win = 0;
    int lose = 0;
    int ping = 0; ///< drawn hands
    int csw = 0;  ///< current run of wins
    int csl = 0;  ///< current run of losses
    int msw = 0;  ///< longest run of wins
    int msl = 0;  ///< longest run of losses

    bool operator==(const GameStat&) const = default;
};

/// The player of one seat.
struct PlayerData {
    static constexpr std::int64_t kStartingCoins = 50000;

    int id = 0; ///< seat + 1
    std::string name;
    std::string faceImage;
    std::int64_t coin = kStartingCoins;
    int exp = 0;
    std::array<GameStat, 4> stat{};

    /// The statistics of the variant with this game id (1, 2 or 4).
    GameStat& statOf(int gameId) { return stat.at(gameId - 1); }
    const GameStat& statOf(int gameId) const { return stat.at(gameId - 1); }
};
