#include "variant2/rules/GameServer.h"

#include "variant2/rules/GameBot.h"
#include "variant2/rules/ServerLogic.h"
#include "variant2/rules/WinRight.h"

#include <algorithm>

namespace game2 {
using namespace rules;
namespace {

constexpr TableTraits kTraits{
    .gameId = kGameId,
    .deadWall = 14,
    .rights = {.tianHu = WinRight::TianHu,
               .diHu = WinRight::DiHu,
               .gangShangHua = WinRight::GangShangHua,
               .qiangGangHu = WinRight::QiangGangHu,
               .haiDiLaoYue = WinRight::HaiDiLaoYue},
    .basicHand = WinRight::JiHu,
    .winsOnDiscard = true,
    .strayCodeClearsOffer = true,
    .alwaysShufflesHorses = true,
};

/// Bonuses raise a small hand to this many fan at most; a big hand has more by its class and gets none.
constexpr int kSmallHandLimit = 3;

} // namespace

GameServer::GameServer(TableListener& listener)
    : rules::GameServer(listener, kTraits, std::make_unique<ServerLogic>()) {
    setGameBot(std::make_unique<GameBot>(*this));
}

int GameServer::getWinValue(int seat, int winnerCount) const {
    return 1 << getUserHuFan(seat, winnerCount);
}

int GameServer::getUserHuFan(int seat, int winnerCount) const {
    const CChiHuRight rights = state.seats[seat].huRight;
    const int fan = getClassFan(rights);
    if (fan > kSmallHandLimit)
        return fan;
    if (winnerCount == 3 || (rights & (WinRight::HaiDiLaoYue | WinRight::GangShangHua)))
        return kSmallHandLimit;
    const int selfDrawn = seat == state.providerSeat ? 1 : 0;
    return std::min(fan + selfDrawn + countHonourPungs(seat), kSmallHandLimit);
}

/// The pungs of dragons and of the seat's wind, declared or concealed. One that the winning tile makes does not count.
int GameServer::countHonourPungs(int seat) const {
    const SeatState& own = state.seats[seat];
    const int seatWind = kEastWind + seatDistance(state.bankerSeat, seat);
    int pungs = 0;
    for (const int card : {seatWind, kRedDragon, kGreenDragon, kWhiteDragon}) {
        pungs += static_cast<int>(std::ranges::count(own.weaveItems, card, &tagWeaveItem::centerCard));
        pungs += own.hand[getLogic().SwitchToCardIndex(card)] >= 3 ? 1 : 0;
    }
    return pungs;
}

} // namespace game2
