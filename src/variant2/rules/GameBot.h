#pragma once

#include "rules/GameBot.h"
#include "rules/TileSet.h"

namespace game2 {

/// Whether a robot likes a chow that it is offered on the tile of this index: it breaks up no run and no pung.
bool isCanChi(const rules::Counts& hand, int index, int kind);

/// The robot driver that also chows.
class GameBot final : public rules::GameBot {
public:
    using rules::GameBot::GameBot;

private:
    int chooseChow(int seat, int mask) const override;
};

} // namespace game2
