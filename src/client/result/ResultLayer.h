#pragma once

#include "dialogs/Dialog.h"
#include "rules/Records.h"

namespace client {

class GameMgr;

/// The settlement of a hand. It can step aside to show the laid-down hands, and after two seconds it starts the next
/// hand by itself.
class ResultLayer : public Dialog {
public:
    bool init(GameMgr& controller, const rules::CMD_S_GameConclude& record);

private:
    void addHandView();
    void addResultView(const rules::CMD_S_GameConclude& record);
    void addWinDetails(engine::Node& panel, const rules::CMD_S_GameConclude& record, int winner) const;
    void addButtons();
    /// Shows the result view, or else the hand view.
    void showEndNode(bool showResult);
    void onBtnContinue();

    GameMgr* game = nullptr;
    engine::Node* endNode = nullptr;
    engine::Node* resultNode = nullptr;
};

} // namespace client
