#pragma once

#include "engine/scene/Layer.h"
#include "rules/Types.h"

namespace engine {
class BitmapLabel;
class Label;
} // namespace engine

namespace client {

class GameMgr;
class PlayerUI;
class WildIndicator;

/// The heads-up display over the table: the seat panels, the counters, the menu and props buttons, and the banners.
class GameUILayer : public engine::Layer {
public:
    bool init(GameMgr& controller);

    /// The content node that holds it all, for what a variant adds.
    engine::Node& getRoot() const { return *root; }

    /// Clears away what belongs to the last hand.
    void resetUI();
    void setBanker(int seat);
    /// Shows the banker's streak ("lian zhuang").
    void refreshLianZhuang();
    /// Shows or hides the number of tiles left in the wall.
    void refreshLeftMahNum(bool show);
    void refreshPlayerCoin();
    /// Closes the props dialog, with whatever was opened from it.
    void removePropLayer();
    /// Shows or hides the button that repeats a paid look at the other hands.
    void showLookProp(bool show);

    /// The flourish that opens a hand ("kaiju").
    void showKaijuAni();
    /// Explains which tile the turned-up one makes wild ("fan gui").
    void showFanGuiAni(int flippedCard, int wildCard);
    /// The wild tile flies into its indicator.
    void showFlyMommonAni(int wildCard);
    /// Stamps a chow, a pung or a kong at its seat, for a moment.
    void showOperateAction(int seat, int operateCode);
    /// Stamps a win at its seat, or a drawn hand for `kNoSeat`, until the next hand.
    void showHZMAni(int seat, bool selfDrawn);
    /// A gain or a loss flies in at its seat.
    void showScoreAni(int seat, std::int64_t amount);

private:
    void addSeatPanels();
    void addMenu();
    void addWallCounter();
    void addPropButtons();
    void addStreakPanel();
    void onShowUserInfoLayerCb(int seat);
    void onBtnExit();

    GameMgr* game = nullptr;
    engine::Node* root = nullptr;
    rules::PerSeat<PlayerUI*> playerUIs{};
    engine::Node* startButton = nullptr;
    engine::Node* lookButton = nullptr;
    engine::Label* leftMahLabel = nullptr;
    WildIndicator* mammonPanel = nullptr;
    engine::Node* lianZhuangPanel = nullptr;
    engine::BitmapLabel* lianZhuangLabel = nullptr;
};

} // namespace client
