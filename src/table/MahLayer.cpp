/*
 * Builds the table from its parts and spreads game events over them. A seat's `Direct` holds its
 * row, pile, melds and hands, while the cameras, desk, wall and effects are shared by the seats.
 * In most events the row, pile or melds change first, because they answer the world point at which
 * the hand and the effects then play. The local seat's row is reached through `hero()`, which also
 * serves touch and the exchange. `resetUI` returns the parts to their opening state and ends any
 * exchange selection.
 */
#include "table/MahLayer.h"

#include "app/MusicMgr.h"
#include "app/SceneMgr.h"
#include "table/Countdown.h"
#include "table/Desk.h"
#include "table/Direct.h"
#include "table/GameBaseMgr.h"
#include "table/HeroHandMah.h"
#include "table/TableCameras.h"
#include "table/TableEffects.h"
#include "table/TableLights.h"
#include "table/TileSprites.h"
#include "table/WallMah.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace engine;
using namespace rules;

namespace {

// The vibration comes only on the exact second `kWarningFrom`, the tick on that second and on
// those below it.
void warnOfLastSeconds(int secondsLeft) {
    constexpr int kVibrationMs = 200;
    if (secondsLeft == Countdown::kWarningFrom)
        MusicMgr::getInstance().doVibrator(kVibrationMs);
    if (secondsLeft <= Countdown::kWarningFrom)
        playSound("sys_timer");
}

} // namespace

bool MahLayer::init() {
    const Countdown::Style personalDigits{.font = deskAsset("DJS.fnt"), .warningFont = deskAsset("DJS1.fnt")};
    personalClock = add(contentNode())->add(create<Countdown>(personalDigits, warnOfLastSeconds)).at(fit(905, 138));
    cameras = add(create<TableCameras>());
    add(create<TableLights>());
    desk = add(create<Desk>());
    // The effects keep a reference to the cameras and place their big tiles through the hand
    // camera while they are made, so the cameras have to be added first.
    effects = add(create<TableEffects>(*cameras), 1);
    wall = add(create<WallMah>(GameBaseMgr::getInstance()->getStatus().wallCardCount));
    for (int seat = 0; seat < kSeatCount; ++seat)
        directs[seat] = add(create<Direct>(seat));
    delayNode = add(create<Node>());
    listenForTouches();
    return true;
}

void MahLayer::addDeskNode(Ref<Node> node, Vec2 point) {
    desk->addOnTop(std::move(node), point);
}

void MahLayer::resetUI() {
    cameras->resetUI();
    desk->resetUI();
    wall->resetUI();
    for (Direct* direct : directs) {
        direct->getRow().resetUI();
        direct->getPile().resetUI();
        direct->getMelds().resetUI();
    }
    // Undoes `prepareReveal`, which hands the local row over to the desk camera.
    hero().setCameraMask(kHandCamera);
    effects->hideDiscardMarker();
    effects->hideBigMah();
    stopPersonalClock();

    lastPromptValue = 0;
    // Has to come before `setCanTouchMah`, which returns at once while `touchRight` is off and
    // would then leave touch on and its delayed return pending.
    touchRight = true;
    setCanTouchMah(false);
    changeCallback = nullptr;
}

void MahLayer::setEast(int seat) {
    desk->setEast(seat);
}

void MahLayer::appearWall() {
    desk->runLift();
    wall->appearWall();
}

void MahLayer::moveCamera2Game() {
    // Dims the room as the camera closes in: 255 at the start (`left` 1), 177 halfway and 100 on
    // arrival.
    cameras->moveToPlayPose([this](float left) { desk->setRoomBrightness(static_cast<int>(100 + 155 * left)); });
}

void MahLayer::takeDice(int seat, std::span<const int> dice) {
    if (dice.size() != 2)
        return;
    directs[seat]->getHand().doTakeDiceAct();
    desk->rollDice(dice[0], dice[1]);
}

void MahLayer::takeFaPai(const Hands& hands, int wallStartIndex, int bankerSeat) {
    int dealt = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Seats start one after another by their distance from the banker: distance 0 begins at
        // once, distance 2 after 0.2 s.
        directs[seat]->getRow().takeFaPai(hands[seat], 0.1f * seatDistance(bankerSeat, seat));
        dealt += static_cast<int>(hands[seat].size());
    }
    // The wall loses as many tiles as the hands hold together: hands of 14, 13, 13 and 13 take 53.
    wall->takeFaPai(dealt, wallStartIndex);
}

void MahLayer::takeFaPaiArrange(int seat, const Cards& cards) {
    if (seat == kLocalSeat)
        hero().takeFaPaiArrange(cards);
}

void MahLayer::appearMammon(int card, bool fromFront, bool closeUp) {
    const WallMah::TurnedUp tile = wall->appearMammon(card, fromFront);
    if (closeUp) {
        playSound("eff_zoomin");
        cameras->closeUp(tile.worldPos);
    }
    // The hand that reaches for the tile belongs to the side of the wall where the tile lies,
    // which need not be the banker's or the local one.
    directs[tile.side]->getHand().doTakeMammonAct(tile.worldPos);
}

void MahLayer::removeWallMammon() {
    wall->removeMammon();
}

void MahLayer::takeOneMah(int seat, int card, WallEnd wallEnd, DrawStyle style) {
    // The row goes first, because the hand's special act needs the point where the new tile lands.
    const Vec3 point = directs[seat]->getRow().takeOneMah(card, style);
    if (style == DrawStyle::Special)
        directs[seat]->getHand().doMoMammonAct(card, point);
    // The enum's values reach the wall as plain numbers, -1, 0 or 1, so they can't be renumbered
    // here alone.
    wall->takeOneMah(static_cast<int>(wallEnd));
}

// The pile takes the tile first and answers its cell, at which the hand then aims and the marker
// is set. The pile's tile stays hidden for `getOutCardActTime1`, the part of the throw before it
// should be seen, whereas the caller gets the time from `getOutCardActTime`.
float MahLayer::onUserOutCard(int seat, int card, int style) {
    const Direct& direct = *directs[seat];
    const Vec3 cell = direct.getPile().addOutMah(card, direct.getHand().getOutCardActTime1(style));
    direct.getHand().doOutCardAct(card, style, cell);
    effects->showDiscardMarker(cell);

    if (seat == kLocalSeat) {
        removeLocalDiscard(card);
        effects->hideBigMah();
    } else {
        // A robot's tiles show no faces, so any of them will do.
        if (const auto& mahs = direct.getRow().getMahs(); !mahs.empty())
            direct.getRow().outMah(*mahs[std::rand() % mahs.size()]);
        effects->showBigMah(seat, card);
    }
    return direct.getHand().getOutCardActTime(style);
}

// Prefers the very tile that the player released, so that of two equal tiles the touched one
// leaves. Without one, or if its value differs, the first equal tile in the row goes; if there is
// none, the row keeps its tiles. `requestDiscard` relies on this, as it takes a tile that still
// exists afterwards for an ignored discard.
void MahLayer::removeLocalDiscard(int card) {
    hero().putDownAllMah();
    const auto& mahs = hero().getMahs();
    if (selectedMah && selectedMah->getValue() == card)
        hero().outMah(*selectedMah);
    else if (const auto first = std::ranges::find(mahs, card, &Mah::getValue); first != mahs.end())
        hero().outMah(**first);
}

void MahLayer::takeOutCardArrange(int seat, const Cards& cards) {
    if (seat == kLocalSeat)
        enableTouchAfter(0.8f);
    // The hand acts only if the row reports that a tile has to be moved to another place;
    // otherwise closing the row is all that happens.
    if (const auto insertion = directs[seat]->getRow().takeOutCardArrange(cards))
        directs[seat]->getHand().doOutCardArrangeAct(insertion->from, insertion->to, insertion->withTile);
}

void MahLayer::takeOperateArrange(int seat, const Cards& cards) {
    if (seat == kLocalSeat)
        enableTouchAfter(0.23f);
    directs[seat]->getRow().takeOperateArrange(cards);
}

void MahLayer::addComboMah(int seat, int code, int providerSeat, const Cards& cards, int gangKind) {
    // The distance from the melding seat to the provider is cast straight to the enum, so the
    // values of `ComboViewData::Direction` must match what `seatDistance` answers.
    const auto direction = static_cast<ComboViewData::Direction>(seatDistance(seat, providerSeat));
    // Without a point from the melds the hand and the cloud are skipped, but the big discard is
    // hidden in either case.
    if (const auto point = directs[seat]->getMelds().addComboMah({code, providerSeat, direction, gangKind, cards})) {
        directs[seat]->getHand().doAddComboAct(*point, code, gangKind);
        if (code == ActionCode::Gang && gangKind == GangKind::Add)
            effects->showKongCloud(*point);
    }
    effects->hideBigMah();
}

void MahLayer::delOutCard(int seat, int card) {
    directs[seat]->getPile().delOneMah(card);
    effects->hideDiscardMarker();
}

void MahLayer::setPromptColor(int card, bool withNeighbours) {
    // Only a change of value reaches the piles and melds. The stored value starts at 0, so
    // clearing a tint that was never set costs nothing.
    if (std::exchange(lastPromptValue, card) == card)
        return;
    for (Direct* direct : directs) {
        direct->getPile().setPromptColor(card, withNeighbours);
        direct->getMelds().setPromptColor(card, withNeighbours);
    }
}

void MahLayer::showTingTip(const std::vector<TingItem>& items) {
    hero().showTingTip(items);
}

void MahLayer::hideTingTip() {
    hero().hideTingTip();
}

void MahLayer::takeChangeOneCardArrange(const Cards& cards, int sendCard) {
    hero().takeChangeOneCardArrange(cards, sendCard);
}

void MahLayer::setLiangPai(int seat) {
    // The tiles come from the game's status and not from the caller, so the status must already
    // hold this seat's cards.
    directs[seat]->getRow().takeLiangPai(GameBaseMgr::getInstance()->getStatus().handCards[seat]);
}

std::vector<Mah*> MahLayer::getMahListBySeat(int seat) const {
    return directs[seat]->getRow().getMahs();
}

void MahLayer::refreshLimitCard() {
    hero().refreshLimitCard();
}

void MahLayer::tanPai(int seat, const Cards& cards, bool shown) {
    // With `shown` set, `userShowHuCard` has already prepared the view.
    if (!shown)
        prepareReveal(seat);
    // A row that answers its two ends is laid down by both hands, the mirrored one at the left
    // end.
    if (const auto ends = directs[seat]->getRow().takeTanPai(cards, shown)) {
        directs[seat]->getHand().doTanPaiAct(ends->right);
        directs[seat]->getMirroredHand().doTanPaiAct(ends->left);
    }
}

void MahLayer::tanPaiAnGang(int seat, const Cards& cards) {
    directs[seat]->getMelds().tanPaiAnGang(cards);
}

void MahLayer::userShowHuCard(int seat, const Cards& cards) {
    // Guards `cards.back()` below, and leaves the view untouched when there is nothing to show.
    if (cards.empty())
        return;
    prepareReveal(seat);
    const Vec3 point = directs[seat]->getRow().takeHuPai(cards);
    directs[seat]->getHand().doShowHuCardAct(cards.back(), point);
    effects->showHuSparkle(point);
}

void MahLayer::prepareReveal(int seat) {
    effects->hideBigMah();
    hideTingTip();
    // The local row is normally drawn by the hand camera. Switching it to the desk camera makes it
    // part of the table until `resetUI` switches it back.
    if (seat == kLocalSeat) {
        hero().putDownAllMah();
        hero().setCameraMask(kDeskCamera);
    }
}

void MahLayer::showHuDiscardCard(int seat, int card, bool robbedKong) {
    // A robbed tile leaves the melds and not the pile, so the marker over the last discard has no
    // reason to go.
    if (!robbedKong)
        effects->hideDiscardMarker();
    const Direct& direct = *directs[seat];
    if (const auto point =
            robbedKong ? direct.getMelds().delOneMahByQiangGangHu(card) : direct.getPile().delOneMahByHu(card))
        effects->showHuLightningAni(*point);
}

void MahLayer::startChangeMah(const Cards& tiles, std::function<void(const Cards&)> callback) {
    // From here on touches select tiles instead of discarding them, even while `canTouchMah` is
    // off, because the touch handlers test this callback first.
    changeCallback = std::move(callback);
    hero().setChangeUp(tiles);
    changeCallback(Cards(tiles)); // A copy, since the callback may rewrite the list that it was given.
}

void MahLayer::delMahByChange(int seat, const Cards& tiles) {
    // Ends the selection before the tiles go, so no later touch can report one.
    if (seat == kLocalSeat)
        changeCallback = nullptr;
    directs[seat]->getRow().delMahByChange(tiles);
}

void MahLayer::onChangeMahEnd(const Hands& hands, int drawnTile, int drawSeat, const Cards& raised) {
    // Only the row of `drawSeat` gets the drawn tile; the others receive -1 in its place.
    for (int seat = 0; seat < kSeatCount; ++seat)
        directs[seat]->getRow().addMahByChange(hands[seat], seat == drawSeat ? drawnTile : -1, raised);
}

void MahLayer::startClock(int seat, int seconds) {
    desk->startClock(seat, seconds);
}

void MahLayer::stopClock() {
    desk->stopClock();
}

void MahLayer::startPersonalClock(int seconds) {
    personalClock->start(seconds);
}

void MahLayer::stopPersonalClock() {
    personalClock->stop();
}

HeroHandMah& MahLayer::hero() const {
    // The cast is unchecked and rests on the local seat's `Direct` having made its row as a
    // `HeroHandMah`.
    return static_cast<HeroHandMah&>(directs[kLocalSeat]->getRow());
}
