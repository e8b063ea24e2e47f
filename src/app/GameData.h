#pragma once

#include "app/Singleton.h"

#include <cstdlib>
#include <ctime>

/// Seeds `rand()`, which serves every random choice of the game, as it is constructed.
class GameData : public Singleton<GameData> {
public:
    GameData() { std::srand(static_cast<unsigned>(std::time(nullptr))); }
};
