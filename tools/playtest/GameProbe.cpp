#include "playtest/GameProbe.h"

namespace playtest {

void GameProbe::observe() {}

std::vector<engine::Vec2> GameProbe::tileTargets() const {
    return {};
}

} // namespace playtest
