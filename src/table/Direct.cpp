/*
 * Lays out one seat in its own frame and turns that frame by a quarter for each seat, so that the
 * parts keep the same axes on every side. getLeftPosition() reads both the row and the melds, so
 * it may be called only after init().
 */
#include "table/Direct.h"

#include "table/HeroHandMah.h"
#include "table/TileSprites.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

/// Where each seat's melds start: as far out as the screen's corners allow.
constexpr std::array<Vec3, kSeatCount> kMeldOrigins{{{37, 0, 38}, {28, 0, 44}, {37, 0, 39}, {20, 0, 44}}};
constexpr float kAssumedTileWidth = 3.3f;

} // namespace

bool Direct::init(int ownSeat) {
    seat = ownSeat;
    setPosition3D({0, kTableTop, 0});
    setRotation3D({0, 90.0f * seat, 0});

    const bool local = seat == kLocalSeat;
    mahRow = add(local ? create<HeroHandMah>(*this) : create<HandMah>(*this))
                 .at(0, 0, kRowDistance)
                 .seenBy(local ? kHandCamera : kDeskCamera);
    outMah = add(create<OutMah>()).at(-9, 0, 13.6f).seenBy(kDeskCamera);

    const std::string handPath = deskAsset("shoudongzuo.c3b");
    handModel = add(create<Hand>(seat, handPath)).hidden();
    mirroredHandModel = add(create<Hand>(seat, handPath)).hidden().scaled(-1, 1);
    // The scale of -1 reverses the winding of the model's faces, so the opposite side has to be
    // culled.
    mirroredHandModel->setCullFace(Sprite3D::CullFace::Front);

    comboMah = add(create<ComboMah>()).at(kMeldOrigins[seat]).seenBy(kDeskCamera);
    return true;
}

float Direct::getLeftPosition(size_t count) const {
    const float usual = 0.25f * count + 4.5f;
    const bool isSideSeat = seat % 2 == 1;
    if (isSideSeat || mahRow->getCameraMask() == kHandCamera)
        return usual;

    const float meldsStart = comboMah->getPosition().x + comboMah->getCursor();
    const float width = mahRow->getMahs().empty() ? kAssumedTileWidth : mahRow->getMahs().front()->getSize().width;
    // Keeps two tile widths between the row's right end and the melds. With ten tiles 3.3 wide and
    // melds starting at x 13.2, this gives 10 + 2 - 4 = 8, which beats the usual 7.
    return std::max(usual, count + 2 - meldsStart / width);
}
