/*
 * Derives winners, winning tiles and descriptive language keys from a concluded hand's record,
 * without changing it.
 */
#include "client/Outcome.h"

#include <algorithm>

using namespace rules;

namespace client {

std::vector<int> winnersOf(const CMD_S_GameConclude& record) {
    std::vector<int> winners;
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (record.huKind[seat] == ActionCode::Hu)
            winners.push_back(seat);
    return winners;
}

// Works on a copy, so the record's hand does not gain the winning tile.
Cards winningHand(const CMD_S_GameConclude& record, int winner) {
    Cards cards = record.handCards[winner];
    cards.push_back(record.huCard);
    return cards;
}

bool isHorseHit(const CMD_S_GameConclude& record, int card) {
    return std::ranges::count(record.maiMaHitCards, card) > 0;
}

// The views point into literals and the label tables behind `names`, so those tables must outlive
// the result.
std::vector<std::string_view> winKeys(const WinNames& names, const CMD_S_GameConclude& record, int winner) {
    const CChiHuRight rights = record.huRight[winner];
    const auto isHeld = [rights](const RightLabel& label) { return (rights & label.right) != 0; };

    std::vector<std::string_view> keys;
    if (winner == record.providerSeat)
        keys.emplace_back("zimohu");
    else
        keys.emplace_back(rights & names.qiangGangHu ? "qiangganghu" : "dianpaohu");
    // Two winners add `yipaoshuang`; any higher number adds `yipaosan`.
    if (const size_t winnerCount = winnersOf(record).size(); winnerCount > 1)
        keys.emplace_back(winnerCount == 2 ? "yipaoshuang" : "yipaosan");

    // Only the first label held is used, so the order of `bestOf` is its ranking, whereas `eachOf`
    // below adds all that are held.
    if (const auto best = std::ranges::find_if(names.bestOf, isHeld); best != names.bestOf.end())
        keys.push_back(best->key);
    for (const RightLabel& label : names.eachOf)
        if (isHeld(label))
            keys.push_back(label.key);
    if (record.noMagicDouble[winner])
        keys.emplace_back("wuguijiabei");
    return keys;
}

} // namespace client
