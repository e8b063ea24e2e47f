#pragma once

#include "dialogs/Dialog.h"
#include "rules/Types.h"

namespace client {

class GameMgr;

/// The change-one-tile prop: the player picks a tile of the hand, and the kind to have in its place.
/// Play goes on beneath it, so the hand that it lists may be out of date by the time it is confirmed.
class ChangeOneCardLayer : public Dialog {
public:
    bool init(GameMgr& controller);

private:
    /// A group of tiles of which one can be chosen.
    struct Picker {
        engine::Node* tiles = nullptr;
        engine::Node* mark = nullptr;
        int card = rules::kNoCard;

        void addTo(engine::Node& frame, std::string_view captionKey, float captionY, float tilesY);
        engine::Button& addChoice(int choice, engine::Vec2 place);
    };

    void addHandRow();
    void addTargetGrid();
    void onBtnChange();

    GameMgr* game = nullptr;
    Picker self;
    Picker target;
};

} // namespace client
