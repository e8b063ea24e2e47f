/*
 * Keeps the pointer to the current game and answers questions about tiles from the status. The
 * discard check runs from turn to ownership to wild tile to limits, and the first failure decides.
 */
#include "table/GameBaseMgr.h"

#include "app/AssetPaths.h"
#include "app/GlobalMgr.h"
#include "app/Language.h"
#include "engine/platform/Files.h"
#include "engine/space/ModelCache.h"

#include <algorithm>

namespace {

GameBaseMgr* current = nullptr;

bool holds(const Cards& cards, int card) {
    return std::ranges::find(cards, card) != cards.end();
}

/// Models are numbered sixteen to a group: the three suits, the winds, the dragons, the flowers, the back.
int modelNumber(int card) {
    constexpr int kBack = 114;
    if (card == 0)
        return kBack;
    // Tile 1 becomes model 17. The offset grows by 12 past the winds and by 4 more past the
    // dragons, which leaves gaps in the numbers.
    return card + (card <= rules::kNorthWind ? 16 : card <= rules::kWhiteDragon ? 28 : 32);
}

std::string modelPath(int card) {
    return mahModelDir + "mah_" + std::to_string(modelNumber(card)) + ".c3b";
}

} // namespace

GameBaseMgr::GameBaseMgr() {
    setInstance(this);
}

GameBaseMgr::~GameBaseMgr() {
    // A successor may already have registered itself, and its pointer must survive the end of this
    // one.
    if (current == this)
        setInstance(nullptr);
}

GameBaseMgr* GameBaseMgr::getInstance() {
    return current;
}

void GameBaseMgr::setInstance(GameBaseMgr* instance) {
    current = instance;
}

std::string GameBaseMgr::getMahPath(int card) {
    const std::string path = modelPath(card);
    return engine::ModelCache::get().has(path) || engine::Files::get().exists(path) ? path : modelPath(0);
}

bool GameBaseMgr::isMammon(int card) const {
    return holds(status.mammonCards, card);
}

bool GameBaseMgr::isCanOutCard(int card, bool danFang) const {
    if (status.currentSeat != kLocalSeat || status.actionMask != 0)
        return false;
    // `sendCard` can be 0 or -1 when there is no known drawn tile, so values below 1 are refused
    // before the comparison could match them.
    if (card < 1 || (card != status.sendCard && !holds(status.handCards[kLocalSeat], card)))
        return false;
    // Checked after turn and ownership, so the tip appears only for a tile that the player really
    // holds and could otherwise try to discard.
    if (isMammon(card)) {
        GlobalMgr::getInstance().showTipMsg(tr("guipaibun"));
        return false;
    }
    return !isLimitCard(card, danFang);
}

bool GameBaseMgr::isLimitCard(int card, bool danFang) const {
    return holds(danFang ? status.limitDrawnCards : status.limitCards, card);
}
