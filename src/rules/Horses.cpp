#include "rules/Horses.h"

#include "rules/CustomRule.h"

#include <algorithm>

namespace rules {
namespace {

int resultOf(std::int64_t huScore) {
    if (huScore == 0)
        return MaiMaResult::Neither;
    return huScore > 0 ? MaiMaResult::Winner : MaiMaResult::Loser;
}

/// Every horse that points at a winner has the whole hand paid once more.
void settleShared(CMD_S_GameConclude& record, std::span<const int> cards, int bankerSeat) {
    record.maiMaCards.assign(cards.begin(), cards.end());
    for (const int card : cards)
        if (record.huScore[horseSeat(card, bankerSeat)] > 0)
            record.maiMaHitCards.push_back(card);
    for (int seat = 0; seat < kSeatCount; ++seat)
        record.maiMaScore[seat] = std::ssize(record.maiMaHitCards) * record.huScore[seat];
}

/// The owner of a horse wins or loses what the seat it points at did, against that seat's opponents. False if the
/// amount cannot be shared evenly among them.
bool payOwnHorse(CMD_S_GameConclude& record, int owner, int target) {
    const std::int64_t amount = record.huScore[target];
    const auto isOpponent = [amount](std::int64_t score) { return score * amount < 0; };
    const auto opponents = std::ranges::count_if(record.huScore, isOpponent);
    if (opponents == 0) // the seat had no part in the win
        return true;
    if (amount % opponents != 0)
        return false;

    // Several opponents have all settled with this one seat, so each settles its own score again.
    record.maiMaScore[owner] += amount;
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (isOpponent(record.huScore[seat]))
            record.maiMaScore[seat] += opponents == 1 ? -amount : record.huScore[seat];
    return true;
}

void settlePerSeat(CMD_S_GameConclude& record, int perSeat, std::span<const int> cards, int bankerSeat) {
    record.seatMaiMaCount = perSeat;
    bool allPaid = true;
    for (int owner = 0; owner < kSeatCount; ++owner) {
        for (const int card : cards.subspan(owner * HorseOrder::kPlacesPerSeat, perSeat)) {
            const int target = horseSeat(card, bankerSeat);
            record.seatMaiMaCards[owner].push_back(card);
            record.seatMaiMaResult[owner].push_back(resultOf(record.huScore[target]));
            allPaid = allPaid && payOwnHorse(record, owner, target);
        }
    }
    if (!allPaid)
        record.maiMaScore = {};
}

} // namespace

HorseOrder orderHorses(int maiMaMode, bool wonWithoutWild) {
    switch (maiMaMode) {
    case MaiMaMode::SixWithoutWild: return {.shared = wonWithoutWild ? 6 : 4};
    case MaiMaMode::Four: return {.shared = 4};
    case MaiMaMode::Six: return {.shared = 6};
    case MaiMaMode::Eight: return {.shared = 8};
    case MaiMaMode::OnePerSeat: return {.perSeat = 1};
    case MaiMaMode::TwoPerSeat: return {.perSeat = 2};
    default: return {};
    }
}

int horseSeat(int card, int bankerSeat) {
    // The dragons start one seat further on than the winds.
    return nextSeat(bankerSeat, isDragon(card) ? rankOf(card) : rankOf(card) - 1);
}

void maiMaCalc(CMD_S_GameConclude& record, HorseOrder order, std::span<const int> cards, int bankerSeat) {
    if (order.perSeat > 0)
        settlePerSeat(record, order.perSeat, cards, bankerSeat);
    else
        settleShared(record, cards, bankerSeat);
}

} // namespace rules
