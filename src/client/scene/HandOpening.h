#pragma once

#include "engine/action/Action.h"

class MahLayer;
enum class DrawStyle;

namespace client {

class GameMgr;
class GameUILayer;

/// Stages the start of a hand: the wall rises, the dice roll, the tiles are dealt and the wild tile is shown.
class HandOpening {
public:
    HandOpening(GameMgr& game, MahLayer& table, GameUILayer& display) : game(game), table(table), display(display) {}

    /// All of it, up to the sorting of the local hand.
    engine::Action timeline();
    /// Shows the local hand in its order, with a banker's fourteenth tile apart.
    void showDealtHand(DrawStyle fourteenth);

private:
    engine::Action wildTileTimeline();
    void openingAnimStep();
    void rollDiceStep();
    void onGameFaPai();
    void drawBankerTileStep();
    void revealFlippedWildStep();
    void showWildInfoStep();
    void flyFlippedWildStep();
    void flyFixedWildStep();
    void arrangeDealtHandStep();

    GameMgr& game;
    MahLayer& table;
    GameUILayer& display;
};

} // namespace client
