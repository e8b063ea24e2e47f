/*
 * Keeps a seat's discards as child nodes and as a list in the order of throwing. A tile's place
 * follows from the length of the list when it is added, so taking the newest tile away frees its
 * cell for the next discard.
 */
#include "table/OutMah.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Mah::Look kDiscard{TileMaterial::kDiscards, LightGroup::kDiscards, {1.3f, 1.2f, 1.3f}};
constexpr int kColumns = 8;
constexpr int kRows = 3;

} // namespace

void OutMah::resetUI() {
    removeAllChildren();
    tiles.clear();
}

Vec3 OutMah::addOutMah(int card, float wait) {
    Mah& mah = *tiles.emplace_back(&Mah::addTo(*this, card, kDiscard));
    const auto [width, thickness, height] = mah.getSize();
    const Vec3 cell = getMahPos(static_cast<int>(tiles.size()));
    mah.setStandUp(false);
    // Turns cell numbers into lengths. The extra half thickness rests the tile on its layer: layer
    // 0 has its centre at 0.5 thicknesses, layer 1 at 1.5.
    mah.setPosition3D((cell + Vec3{0, 0.5f, 0}) * Vec3{width, thickness, height});
    mah.setVisible(false);
    // The hidden tile is already in the list and in its place, so the position answered below is
    // valid before it appears.
    mah.run(after(wait, show()));
    return mah.getWorldPosition();
}

void OutMah::delOneMah(int card) {
    const auto newest = std::ranges::find(tiles.rbegin(), tiles.rend(), card, &Mah::getValue);
    if (newest == tiles.rend())
        return;
    (*newest)->removeFromParent();
    // A reverse iterator's `base()` points one element further on, so it is advanced first to
    // erase the tile that was found.
    tiles.erase(std::next(newest).base());
}

std::optional<Vec3> OutMah::delOneMahByHu(int card) {
    if (tiles.empty() || tiles.back()->getValue() != card)
        return std::nullopt;
    Mah& mah = *tiles.back();
    tiles.pop_back();
    return mah.yieldToWinner();
}

void OutMah::setPromptColor(int card, bool withNeighbours) {
    for (Mah* mah : tiles)
        mah->setPromptColor(card, withNeighbours);
}

// Fills a row, then the next row, then a new layer: n = 9 gives column 0, row 1, layer 0, and n =
// 30 gives column 5, row 0, layer 1.
Vec3 OutMah::getMahPos(int n) {
    const int column = (n - 1) % kColumns;
    const int row = (n - 1) / kColumns % kRows;
    const int layer = (n - 1) / (kColumns * kRows);
    return {column, layer, row};
}
