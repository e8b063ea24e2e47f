#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "table/TableFrame.h"

/// Lets the player pick one of several melds, each a small row of tiles in front of the hand camera.
/// Its children are the choices, tagged with their index.
class ComboButton : public engine::Node {
public:
    void setComboList(const std::vector<Cards>& choices, std::function<void(int index)> onChoose);
    /// Picks the first choice that the ray meets; false when it meets none.
    bool hitTest(const engine::Ray& ray);

private:
    engine::Node& createCombo(const Cards& tiles);

    std::function<void(int)> onChoose;
};
