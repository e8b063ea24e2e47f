#pragma once

#include "dialogs/Buttons.h"
#include "engine/flat/BitmapLabel.h"
#include "engine/flat/Label.h"
#include "engine/flat/Sprite.h"
#include "rules/PlayerData.h"

namespace client {

/// One seat's panel: the avatar, which can be pressed, the name, the coins and the banker's mark.
class PlayerUI : public engine::Node {
public:
    bool init();

    /// `data` must outlive the panel.
    void setPlayerData(const PlayerData& data, OnClick handler);
    void refreshCoin();
    void showBanker(bool show) { bankerMark->setVisible(show); }

private:
    void onBtnShowUserInfoLayer() const;

    const PlayerData* player = nullptr;
    OnClick onClick;
    engine::Sprite* avatar = nullptr;
    engine::Node* bankerMark = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::BitmapLabel* coinLabel = nullptr;
};

} // namespace client
