#pragma once

#include "table/TableFrame.h"

#include <array>

struct PlayerData;

/// The running hand as the table has told it to the client so far. It never holds another seat's tile values.
struct GameBaseStatus {
    int gameId = 0;
    std::string gameName;
    int playerCount = kSeatCount;
    int wallCardCount = 0;
    int maxHandCount = 14;
    int diceCount = 2;
    /// The image that marks a wild tile ("mammon").
    std::string mammonImage;
    std::array<PlayerData*, kSeatCount> playerData{};

    int changeOneCount = 0;
    bool lookPropUsed = false;
    int bankerSeat = 0;
    std::array<int, 4> dice{};
    /// Empty until the deal has revealed the wild tile.
    Cards mammonCards;
    int leftCardCount = 0;
    int wallStartIndex = 0;
    /// The concealed tiles, without one just drawn.
    std::array<Cards, kSeatCount> handCards;
    /// Tiles that may not be discarded now: held ones, and one just drawn.
    Cards limitCards;
    Cards limitDrawnCards;
    /// The tile just drawn: 0 when a robot drew it, -1 when there is none.
    int sendCard = 0;
    /// -1 while a discard waits for claims.
    int currentSeat = 0;
    /// What the table offers the local player now.
    int actionMask = 0;
};
