#pragma once

#include "engine/action/Action.h"
#include "rules/Records.h"

class MahLayer;

namespace client {

class GameMgr;
class GameScene;
class GameUILayer;

/// Stages the end of one hand: the banners, the hands laid down, the horses, the scores and the result screen.
class HandEnding {
public:
    HandEnding(GameMgr& game, GameScene& scene, rules::CMD_S_GameConclude record);

    /// Shows what shows at once, and answers the rest.
    engine::Action begin();

private:
    engine::Action beginDraw();
    engine::Action beginWin();
    /// How long the horses hold the scores back.
    float horseDelay() const;
    void showWinnerHandsStep();
    void laydownWinnerHandsStep();
    void laydownOthersStep();
    void layDown(int seat, const rules::Cards& cards, bool shown);
    void openHorseDialog();
    void concludeScoreStep();
    void openResultStep();

    GameMgr& game;
    GameScene& scene;
    MahLayer& table;
    GameUILayer& display;
    const rules::CMD_S_GameConclude record;
    const std::vector<int> winners;
};

} // namespace client
