// What the heads-up display shows of the exchange of three tiles.
#pragma once

#include "dialogs/Buttons.h"

namespace game4 {

/// Asks the player for three tiles.
class ExchangePanel : public engine::Node {
public:
    bool init(OnClick onConfirm);

    /// While it is off, the confirm button is grey and only clicks.
    void changeH3zButton(bool enable);

private:
    engine::Button* button = nullptr;
    bool canConfirm = false;
};

/// Says to whom the tiles go, by a `rules::ExchangeDirection`. It removes itself.
engine::Ref<engine::Node> exchangeBanner(int direction);

} // namespace game4
