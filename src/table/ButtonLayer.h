#pragma once

#include "dialogs/ModeLayer.h"
#include "table/TableFrame.h"

class ComboButton;

/// The local player's answers to an offer. While they are up, it swallows every touch.
class ButtonLayer : public ModeLayer {
public:
    bool init();

    /// Shows a button for each action in `mask`, and one to pass; `delayed`, after the hand's gesture of a second.
    /// `card` is the tile on offer, or 0 on the player's own turn.
    void showButtonByCode(int mask, bool delayed, int card);
    void clearAll();

    bool onTouchBegan(const engine::Touch&) override { return mask != 0; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// One way to make a meld.
    struct Choice {
        int code;
        int card;
    };

    // Pass ("qi"), kong, pung, chow and win.
    void onBtnQi() { answer({rules::ActionCode::Pass, 0}); }
    void onBtnGang();
    void onBtnPeng() { answer({rules::ActionCode::Peng, card}); }
    void onBtnChi();
    void onBtnHu() { answer({rules::ActionCode::Hu, card}); }

    /// Answers at once when there is one way, and opens the chooser when there are several.
    void choose(const std::vector<Choice>& choices);
    void answer(Choice choice);
    void closeChooser();

    int mask = 0;
    int card = 0;
    engine::Node* buttons = nullptr;
    engine::Weak<ComboButton> chooser;
};
