/*
 * Builds flat tiles from a plate picture with the card's figure as its child, and from them the
 * row of horses for a seat. The plate's description supplies the figure's position and scale, so
 * one routine serves every tile size.
 */
#include "client/FlatTiles.h"

#include "table/GameBaseMgr.h"
#include "table/TileSprites.h"

using namespace engine;
using rules::MaiMaResult;

namespace client {
namespace {

Ref<Node> createMaiPai(const SeatHorseLook& look, int card, int result) {
    const Color tint = result == MaiMaResult::Neither ? Color{150, 150, 150} : kWhite;
    auto horse = create<Node>();
    // Plate and figure are tinted separately, so both turn grey when the horse points at neither
    // side.
    addFace(horse->add(sprite(look.plate.image)).tinted(tint), look.plate, card).tinted(tint);
    // Drawn at -1 to lie behind the plate.
    if (result == MaiMaResult::Winner || result == MaiMaResult::Loser)
        horse->add(sprite(result == MaiMaResult::Winner ? kHitMark : kMissMark), -1)
            .at(look.markAt)
            .scaled(look.markScale);
    return horse;
}

} // namespace

Placed<Sprite> addFace(Node& blank, const TilePlate& plate, int card) {
    return blank.add(tileFace(card)).at(plate.faceAt).scaled(plate.faceScale);
}

Ref<Sprite> flatTile(const TilePlate& plate, int card) {
    auto tile = sprite(plate.image);
    addFace(*tile, plate, card);
    return tile;
}

void markIfWild(Node& tile, int card) {
    if (GameBaseMgr::getInstance()->isMammon(card))
        tile.add(sprite("gameend_pic_yxjm_hptb.png"), 10).at(43.1269f, 68.2f);
}

Ref<Node> seatHorses(const SeatHorseLook& look, const rules::CMD_S_GameConclude& record, int seat) {
    auto row = create<Node>();
    // Offsets are counted from the middle of the row: three horses stand at -1, 0 and 1 pitch, two
    // at -0.5 and 0.5. The float divisor keeps that half.
    for (int i = 0; i < record.seatMaiMaCount; ++i)
        row->add(createMaiPai(look, record.seatMaiMaCards[seat][i], record.seatMaiMaResult[seat][i]))
            .at(look.pitch * (i - (record.seatMaiMaCount - 1) / 2.0f), 0);
    return row;
}

} // namespace client
