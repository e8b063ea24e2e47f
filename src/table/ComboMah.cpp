/*
 * Lays a seat's declared melds from right to left and updates them when a pung grows into a kong,
 * a tile is robbed or concealed kongs are revealed. Each entry of melds holds plain pointers to
 * child nodes, so tiles and pointers must be replaced or dropped together. cursor is the x of the
 * next tile's right edge, and addedTileX remembers where a fourth tile would join a pung.
 */
#include "table/ComboMah.h"

#include <algorithm>
#include <utility>

using namespace engine;
using namespace rules;

namespace {

constexpr Mah::Look kMeldTile{TileMaterial::kDiscards, LightGroup::kDiscards, {1.2f, 1.05f, 1.2f}};
constexpr float kGapBetweenMelds = 0.5f;

/// Counted from the right: the claimed tile lies on the side of the seat that provided it.
size_t claimedSlot(const ComboViewData& meld) {
    switch (meld.direction) {
    case ComboViewData::Next: return 0;
    case ComboViewData::Opposite: return 1;
    // Any other direction, Self included, takes the leftmost slot: 2 in a meld of three.
    default: return meld.cards.size() - 1;
    }
}

} // namespace

void ComboMah::resetUI() {
    removeAllChildren();
    melds.clear();
    cursor = 0;
}

std::optional<Vec3> ComboMah::addComboMah(ComboViewData meld) {
    if (meld.cards.size() < 3)
        return std::nullopt;
    if (meld.operateCode != ActionCode::Gang || meld.gangKind != GangKind::Add)
        return layMeld(std::move(meld));

    // An added kong changes a meld already laid; without a matching pung nothing is shown.
    for (ComboViewData& pung : melds)
        if (pung.operateCode == ActionCode::Peng && pung.cards.front() == meld.cards.front())
            return addToPung(pung, std::move(meld.cards));
    return std::nullopt;
}

std::optional<Vec3> ComboMah::delOneMahByQiangGangHu(int card) {
    for (ComboViewData& meld : melds) {
        if (meld.operateCode != ActionCode::Gang || meld.gangKind != GangKind::Add || meld.cards.front() != card)
            continue;
        // addToPung appends its tile, so the last one is the tile being robbed, and the entry
        // becomes a pung again.
        Mah& robbed = *meld.mahs.back();
        meld.mahs.pop_back();
        meld.cards.pop_back();
        meld.operateCode = ActionCode::Peng;
        meld.gangKind = GangKind::None;
        return robbed.yieldToWinner();
    }
    return std::nullopt;
}

// The first value belongs to the first concealed kong laid, and so on; one value serves all the
// tiles of its kong. Kongs beyond the end of the list stay as they are.
void ComboMah::tanPaiAnGang(const Cards& values) {
    auto value = values.begin();
    for (ComboViewData& meld : melds) {
        if (meld.operateCode != ActionCode::Gang || meld.gangKind != GangKind::Concealed || value == values.end())
            continue;
        for (Mah*& mah : meld.mahs) {
            Mah& hidden = *std::exchange(mah, &newMah(*value));
            mah->setPosition3D(hidden.getPosition3D());
            hidden.removeFromParent();
        }
        ++value;
    }
}

void ComboMah::setPromptColor(int card, bool withNeighbours) {
    for (const ComboViewData& meld : melds)
        for (Mah* mah : meld.mahs)
            mah->setPromptColor(card, withNeighbours);
}

Mah& ComboMah::newMah(int card) {
    Mah& mah = Mah::addTo(*this, card, kMeldTile);
    mah.setFace(card > 0);
    mah.setStandUp(false);
    return mah;
}

void ComboMah::getComboViewData(ComboViewData& meld) {
    const size_t claimed = claimedSlot(meld);
    auto held = meld.cards.rbegin();
    meld.mahs.clear();
    for (size_t slot = 0; slot < meld.cards.size(); ++slot) {
        // Slots run from the right and held tiles are taken from the back of the list. Cards 0x15,
        // 0x13, 0x14 claimed from Next therefore read 0x13, 0x14, 0x15 from the left.
        Mah& mah = *meld.mahs.emplace_back(&newMah(slot == claimed ? meld.cards.front() : *held++));
        auto [along, thickness, across] = mah.getSize();
        if (slot == claimed && meld.direction != ComboViewData::Self) {
            mah.setVertical(false);
            std::swap(along, across);
        }
        // Every tile has one edge on z = 0, whether turned or not.
        mah.setPosition3D({cursor - along / 2, thickness / 2, -across / 2});
        cursor -= along;
    }
    // Read before layMeld shifts the tiles, so this is the x where the tile comes to rest.
    meld.addedTileX = meld.mahs[meld.direction == ComboViewData::Self ? 1 : claimed]->getPosition().x;
}

Vec3 ComboMah::layMeld(ComboViewData meld) {
    getComboViewData(meld);
    cursor -= kGapBetweenMelds;

    // The tiles appear under the seat's hand, which then slides them home.
    const TileSize size = meld.mahs.front()->getSize();
    const Vec3 slide{2 * size.width, 0, size.thickness / 2};
    for (Mah* mah : meld.mahs) {
        mah->setPosition3D(mah->getPosition3D() - slide);
        mah->setVisible(false);
        mah->run(sequence(delay(0.6f), show(), easeExponentialIn(moveBy(frames(16), slide))));
    }
    // The result is where the leftmost tile appears, before its slide.
    return melds.emplace_back(std::move(meld)).mahs.back()->getWorldPosition();
}

Vec3 ComboMah::addToPung(ComboViewData& pung, Cards cards) {
    Mah& mah = *pung.mahs.emplace_back(&newMah(cards.front()));
    pung.cards = std::move(cards);
    pung.operateCode = ActionCode::Gang;
    pung.gangKind = GangKind::Add;

    const TileSize size = mah.getSize();
    // A turned claimed tile has its centre half a width from the edge, so 1.5 widths puts the
    // added tile right behind it.
    const Vec3 place{pung.addedTileX, size.thickness / 2, -1.5f * size.width};
    mah.setVertical(false);
    mah.setPosition3D(place + Vec3{0, 20, 15});
    mah.run(easeExponentialOut(moveTo(0.2f, place)));
    // Gives the final place, because the tile itself is still at the start of its drop.
    return toWorld(place);
}
