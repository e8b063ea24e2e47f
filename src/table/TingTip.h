#pragma once

#include "table/HandMah.h"
#include "table/TingItem.h"

/// The 2D hints over the local hand: a marker on each tile whose discard leaves it ready, and for a raised one a panel
/// of the winning tiles. Markers and panel are tagged with their tile's index in the row.
class TingTip : public engine::Node {
public:
    bool init(const HandMah& row, std::vector<TingItem> items);

    /// Opens the panel for the tile at `index`, if discarding it leaves the hand ready.
    void showTingInfo(int index);

protected:
    void onEnter() override { tingUpdate(); }

private:
    /// The index of the item that discards `value`, or -1.
    int showTingTipHelp(int value) const;
    /// Keeps the markers over their tiles, and closes the panel when its tile is lowered.
    void tingUpdate();
    const Mah* mahAt(int index) const;
    engine::Vec2 pointAbove(const Mah& mah, float rise) const;

    const HandMah* row = nullptr;
    std::vector<TingItem> tingItems;
    std::vector<engine::Node*> markers;
    engine::Weak<engine::Node> tingInfoPanel;
};
