/*
 * Draws the hints over the local hand and keeps them in step with it. At init each tile of the row
 * is matched by value with the items, and a match gets a marker chosen by chooseTingMarkers.
 * showTingInfo opens one panel at a time for a tile. A timer then moves the markers and closes the
 * panel, finding the tiles again through the row index that each node carries as its tag.
 */
#include "table/TingTip.h"

#include "app/AssetPaths.h"
#include "app/Language.h"
#include "app/SceneMgr.h"
#include "engine/flat/BitmapLabel.h"
#include "engine/flat/Label.h"
#include "engine/flat/NineSlice.h"
#include "table/GameLogic.h"
#include "table/TileSprites.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMarkerRise = 50;
constexpr float kPanelRise = 82;
constexpr float kPanelHeight = 124;
constexpr float kCellWidth = 80;
constexpr int kMostCells = 10;
/// A hand that waits for more kinds than this wins on anything.
constexpr int kMostListedKinds = 25;
constexpr Color kCellText{153, 108, 72};

std::string_view imageOf(TingMarker marker) {
    switch (marker) {
    case TingMarker::Best: return "ting_hit_jian.png";
    case TingMarker::MostTiles: return "ting_hit_duo.png";
    default: return "ting_hit_defult.png";
    }
}

Ref<Label> text(std::string_view words, float size, Color color) {
    return label(words, {.font = kGameFont, .size = size, .color = color});
}

Node& addCell(Node& panel, float x) {
    return *panel.add(sprite("ting_info_di2.png"), 10).at(x, 65);
}

/// One winning tile, with its worth and its unseen copies.
void showTingInfoHelp(Node& cell, int card, int remain, int multiplier) {
    // The face is a child of the enlarged blank, so the scales multiply: 1.5 times 0.3 draws it at
    // 0.45 of the cell's scale.
    cell.add(sprite("ting_info_mah.png")).at(37, 58.2f).scaled(1.5f)->add(tileFace(card)).at(18, 25.5f).scaled(0.3f);
    cell.add(text(std::to_string(multiplier) + tr("bei"), 20, kCellText)).at(36, 12);
    cell.add(sprite("ting_info_num.png")).at(44, 41);
    cell.add(bitmapLabel(std::to_string(remain), gameSceneDir + "ting_info_lab.fnt")).at(53, 35.7f).scaled(0.9f);
}

void listWinningTiles(Node& panel, const TingItem& item) {
    const int cells = std::min(item.huCount, kMostCells);
    // Each cell adds 80 and the column with the total takes the rest: three cells make a panel 330
    // wide.
    const float width = cells * kCellWidth + 90;
    panel.setContentSize({width, kPanelHeight});

    // Keeps the panel within the design width of 1024. Before fitting, a width of 330 allows
    // centres from 235 to 859, and the widest panel, 890, from 515 to 579.
    const float leftmost = fit(width / 2 + 70, 0).x;
    const float rightmost = fit(1024 - width / 2, 0).x;
    panel.setPosition({std::max(std::min(panel.getPosition().x, rightmost), leftmost), panel.getPosition().y});

    int unseen = 0;
    for (int i = 0; i < cells; ++i) {
        showTingInfoHelp(addCell(panel, 120 + i * kCellWidth), item.huCards[i], item.remain[i], item.multiplier[i]);
        unseen += item.remain[i];
    }
    panel.add(text(tr("zhang"), 20, {228, 118, 43})).at(45, 37);
    panel.add(text(std::to_string(unseen), 40, {157, 88, 44})).at(45, 80);
}

} // namespace

bool TingTip::init(const HandMah& hand, std::vector<TingItem> items) {
    // Only the address is kept, so the row must outlive this node.
    row = &hand;
    tingItems = std::move(items);
    setScale(SceneMgr::nRatioX, SceneMgr::nRatioY);

    // The markers run parallel to tingItems, so one item index serves for both.
    const std::vector<TingMarker> kinds = chooseTingMarkers(tingItems);
    // The index advances for tiles without a marker as well, because the tag must be the place in
    // the row. Equal tiles each get a marker of their own.
    for (int index = 0; const Mah* mah : row->getMahs()) {
        if (const int item = showTingTipHelp(mah->getValue()); item >= 0)
            markers.push_back(add(sprite(imageOf(kinds[item]))).anchored(anchor::kBottom).tagged(index));
        ++index;
    }
    schedule(0.1f, [this] { tingUpdate(); });
    return true;
}

void TingTip::showTingInfo(int index) {
    const Mah* mah = mahAt(index);
    const int item = mah ? showTingTipHelp(mah->getValue()) : -1;
    // A bad index or a tile that is no item returns before the old panel is removed, so that panel
    // stays open.
    if (item < 0)
        return;
    if (tingInfoPanel)
        tingInfoPanel->removeFromParent();

    Node& panel = *add(nineSlice("ting_info_di.png", {40, 40, 20, 40}, {160, kPanelHeight}), 100)
                       .anchored(anchor::kBottom)
                       .at(pointAbove(*mah, kPanelRise))
                       .tagged(index);
    tingInfoPanel = &panel;
    if (tingItems[item].huCount > kMostListedKinds)
        addCell(panel, 80).add(text(tr("husuoyou"), 22, kCellText)).at(36, 50);
    else
        listWinningTiles(panel, tingItems[item]);
}

int TingTip::showTingTipHelp(int value) const {
    const auto item = std::ranges::find(tingItems, value, &TingItem::outCard);
    return item == tingItems.end() ? -1 : static_cast<int>(item - tingItems.begin());
}

// Runs on entering the scene too, so the markers need not wait for the first tick of the timer.
void TingTip::tingUpdate() {
    for (Node* marker : markers)
        if (const Mah* mah = mahAt(marker->getTag()))
            marker->setPosition(pointAbove(*mah, kMarkerRise));

    if (tingInfoPanel) {
        // The row may have become shorter since the panel opened, so a missing tile closes it just
        // as a lowered one does.
        const Mah* mah = mahAt(tingInfoPanel->getTag());
        if (!mah || !mah->isPutUp())
            tingInfoPanel->removeFromParent();
    }
}

// Null for an index outside the row, which lets callers use tags that have gone stale.
const Mah* TingTip::mahAt(int index) const {
    return index >= 0 && index < std::ssize(row->getMahs()) ? row->getMahs()[index] : nullptr;
}

Vec2 TingTip::pointAbove(const Mah& mah, float rise) const {
    // The rise is added in screen space, before the conversion to this node's scaled frame. If
    // there is no screen position, the origin stands in for it.
    return toLocal(GameLogic::handCameraPos2screenPos(mah.getMahWorldSpace3d()).value_or(Vec2{0}) + Vec2{0, rise});
}
