/*
 * Applies each table record to the status as a small state change. A drawn tile waits in
 * `sendCard`, apart from the hand, until a discard or meld first shelves it there and then takes
 * away the tiles that leave. Robots' hands go through the same steps with faceless tiles, so their
 * counts stay right. `clear` and then `deal` must come before the other updates of a hand.
 */
#include "client/HandMirror.h"

#include "table/GameLogic.h"

#include <algorithm>
#include <numeric>
#include <utility>

using namespace rules;

namespace client::mirror {
namespace {

// Takes out one copy, so duplicates stay; a tile that is absent changes nothing.
void removeOne(Cards& cards, int card) {
    if (const auto found = std::ranges::find(cards, card); found != cards.end())
        cards.erase(found);
}

/// A robot's list holds nothing but faceless tiles.
void takeFromHand(GameBaseStatus& status, int seat, int card) {
    removeOne(status.handCards[seat], seat == kLocalSeat ? card : kNoCard);
}

// The exchange empties `sendCard`, so a tile cannot be shelved twice. `kNoCard` still counts as a
// drawn tile, a faceless one; only `kNothingDrawn` means none.
void shelveDrawnCard(GameBaseStatus& status, int seat) {
    if (const int drawn = std::exchange(status.sendCard, kNothingDrawn); drawn != kNothingDrawn)
        status.handCards[seat].push_back(drawn);
}

/// How many tiles of a meld were on the table already.
size_t tilesNotFromHand(int gangKind) {
    // An added kong takes 1 tile from the hand, a concealed one all 4, and a claimed pung 2 of its
    // 3.
    return gangKind == GangKind::Concealed ? 0 : gangKind == GangKind::Add ? 3 : 1;
}

} // namespace

// `bankerSeat` and `changeOneCount` are not touched; `deal` sets both.
void clear(GameBaseStatus& status) {
    status.lookPropUsed = false;
    status.dice = {};
    status.leftCardCount = 0;
    status.wallStartIndex = 0;
    status.mammonCards.clear();
    status.handCards = {};
    status.sendCard = kNothingDrawn;
    status.currentSeat = kNoSeat;
    status.actionMask = 0;
}

void deal(GameBaseStatus& status, const CMD_S_GameStart& record) {
    status.changeOneCount = 0;
    status.bankerSeat = record.bankerSeat;
    status.currentSeat = record.bankerSeat;
    std::ranges::copy(record.dice, status.dice.begin());
    status.actionMask = record.actionMask;
    status.leftCardCount = record.leftCardCount;
    status.sendCard = record.sendCard;
    // Fills every seat, so the local hand must be assigned afterwards.
    status.handCards.fill(Cards(record.handCards.size(), kNoCard));
    status.handCards[kLocalSeat] = record.handCards;
    GameLogic::randCardData(status.handCards[kLocalSeat]);
}

void draw(GameBaseStatus& status, const CMD_S_SendCard& record) {
    status.sendCard = record.card;
    status.currentSeat = record.currentSeat;
    status.actionMask = record.actionMask;
    --status.leftCardCount;
}

void discard(GameBaseStatus& status, const CMD_S_OutCard& record) {
    status.currentSeat = kNoSeat;
    status.actionMask = 0;
    // The discard may be the drawn tile itself. Hand 3, 5 with 7 drawn becomes 3, 5, 7 before 7 is
    // removed; the other way round, 7 would not be found.
    shelveDrawnCard(status, record.outSeat);
    takeFromHand(status, record.outSeat, record.outCard);
}

void meld(GameBaseStatus& status, const CMD_S_OperateResult& record) {
    // A tile drawn apart belongs to the seat on turn, which is the melding one whenever there is such a tile.
    if (isSeat(status.currentSeat))
        shelveDrawnCard(status, status.currentSeat);
    status.sendCard = kNothingDrawn;
    status.currentSeat = record.operateSeat;
    status.actionMask = record.actionMask;

    const Cards cards = meldCards(record);
    // A code without a meld gives no tiles, so the loop does not run even when it starts at 1.
    for (size_t i = tilesNotFromHand(record.gangKind); i < cards.size(); ++i)
        takeFromHand(status, record.operateSeat, cards[i]);
}

void replaceHand(GameBaseStatus& status, const Cards& cards, int drawn, int actionMask) {
    status.handCards[kLocalSeat] = cards;
    status.actionMask = actionMask;
    // With cards 1, 4, 4 and 4 drawn, the hand keeps 1, 4 and `sendCard` becomes 4. Otherwise
    // `sendCard` stays as it was.
    if (drawn > kNoCard) {
        removeOne(status.handCards[kLocalSeat], drawn);
        status.sendCard = drawn;
    }
}

int wallStartIndex(const PerSeat<int>& wallStacks, std::array<int, 2> dice, int bankerSeat) {
    const int side = nextSeat(bankerSeat, dice[0] + dice[1] - 1);
    const int stacksToSideEnd = std::accumulate(wallStacks.begin(), wallStacks.begin() + side + 1, 0);
    // Two tiles to a stack. With sides of 17, banker 0 and dice 1 and 2, the side is 2, its end
    // lies at 51 stacks, and the index is 2 * (51 - 1) = 100.
    return 2 * (stacksToSideEnd - std::min(dice[0], dice[1]));
}

Cards meldCards(const CMD_S_OperateResult& record) {
    Cards cards = GameLogic::getComboCard(record.operateCode, record.operateCard);
    // Moves the claimed tile to the front and keeps the rest in order: 4, 5, 6 with 5 claimed
    // becomes 5, 4, 6. `meld` relies on this when it skips the first tile.
    if (const auto claimed = std::ranges::find(cards, record.operateCard); claimed != cards.end())
        std::rotate(cards.begin(), claimed, claimed + 1);
    return cards;
}

} // namespace client::mirror
