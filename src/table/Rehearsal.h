#pragma once

#include "engine/scene/Node.h"
#include "rules/TileSet.h"

/// Draws one of each kind of thing that a hand will show, out of sight and one in a frame, and then removes itself.
///
/// The first use of a model, a font or a way of drawing stalls a frame, while the file is read or the driver compiles
/// for it. Nobody sees that on the still table that waits for the start.
class Rehearsal : public engine::Node {
public:
    bool init(const rules::TileSet& tiles);

private:
    using Act = std::function<void(Node& stage)>;

    void update(float seconds) override;

    std::vector<Act> acts;
    std::size_t nextAct = 0;
};
