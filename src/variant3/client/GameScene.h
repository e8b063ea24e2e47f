#pragma once

#include "client/scene/GameScene.h"

class MahChangeLayer;

namespace game4 {

class ExchangePanel;
class GameMgr;

/// The play screen, with the exchange of three tiles between the deal and the first discard.
class GameScene final : public client::GameScene {
public:
    bool init(GameMgr& controller);

    /// A seat has handed in its tiles.
    void onUserH3zCard(const rules::CMD_S_Huan3Zhang& record);
    /// The tiles change hands, and play begins.
    void onH3zFinish(const rules::CMD_S_Huan3ZhangEnd& record);

private:
    void addDeskTitle() override;
    void beginPlayStep() override;
    void showHuan3Zhuang();
    void removeHuan3Zhuang();
    /// The banner that says the tiles are changing hands ("huan pai zhong").
    void showHuanPaiZhong(int direction);
    void onH3zTouchCb(const Cards& selected);
    void onBtnHuan3Zhang();
    void exchangeEndStep(const Cards& received);
    void beginPlayAfterExchangeStep();

    GameMgr* game = nullptr;
    MahChangeLayer* changeLayer = nullptr;
    engine::Weak<ExchangePanel> exchangePanel;
    /// From the end of the exchange until its tiles have been dealt out on the table.
    bool exchangeEnding = false;
};

} // namespace game4
