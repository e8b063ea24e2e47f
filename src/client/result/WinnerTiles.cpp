/*
 * Lays out the winner's tiles from left to right, with cursor as the running x. A step adds its
 * tiles and moves cursor on, so the order of the calls in init is the order on screen. What cursor
 * holds at the end is the width by which ResultLayer centres the row.
 */
#include "client/result/WinnerTiles.h"

#include "client/FlatTiles.h"
#include "client/Outcome.h"
#include "table/GameLogic.h"

using namespace engine;
using namespace rules;

namespace client {

bool WinnerTiles::init(const CMD_S_GameConclude& record, int winner) {
    addHand(record.handCards[winner], record.huCard);
    addMelds(record.weaveItems[winner]);
    addHorses(record);
    return true;
}

Node& WinnerTiles::addTile(int card) {
    Node& tile = add(flatTile(kListedTile, card)).at(cursor, -10).scaled(0.573f);
    cursor += 31.5f;
    return tile;
}

// The winning tile is drawn apart, in addition to held, so held must not include it or it would
// appear twice.
void WinnerTiles::addHand(const Cards& held, int huCard) {
    for (const int card : held)
        markIfWild(addTile(card), card);

    cursor += 20;
    Node& winningTile = addTile(huCard);
    markIfWild(winningTile, huCard);
    winningTile.add(sprite("gameend_js_frame_h.png"), 10).at(41.883f, 63.05f);
}

void WinnerTiles::addMelds(Weaves melds) {
    if (!melds.empty())
        cursor += 30;
    for (const tagWeaveItem& meld : melds) {
        for (const int card : GameLogic::getComboCard(meld.weaveKind, meld.centerCard))
            addTile(card);
        cursor += 10;
    }
}

void WinnerTiles::addHorses(const CMD_S_GameConclude& record) {
    cursor += 40;
    bool lower = false; // They stand in columns of two.
    for (const int card : record.maiMaCards) {
        const Vec2 place{cursor, lower ? -34 : 4};
        add(flatTile(kListedTile, card), 10).at(place).scaled(0.45f);
        if (isHorseHit(record, card))
            add(sprite(kHitMark)).at(place).scaled(0.38f);
        // The cursor moves on only after a lower tile, so four horses advance it by 60, and so do
        // five.
        if (lower)
            cursor += 30;
        lower = !lower;
    }
}

} // namespace client
