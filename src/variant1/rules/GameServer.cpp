/*
 * Sets up the shared table with this variant's rights and hand logic, and prices its wins.
 */
#include "variant1/rules/GameServer.h"

#include "variant1/rules/ServerLogic.h"
#include "variant1/rules/WinRight.h"

namespace game1 {
namespace {

constexpr rules::TableTraits kTraits{
    .gameId = kGameId,
    .deadWall = 14,
    .rights = {.tianHu = WinRight::TianHu,
               .diHu = WinRight::DiHu,
               .gangShangHua = WinRight::GangShangHua,
               .qiangGangHu = WinRight::QiangGangHu},
};

constexpr int kPlainWinValue = 4;

} // namespace

GameServer::GameServer(rules::TableListener& listener)
    : rules::GameServer(listener, kTraits, std::make_unique<ServerLogic>()) {}

// The price depends on the winner's rights alone, however many win: 4 * 2 = 8 with the seven pairs
// bit, otherwise 4 * 1 = 4.
int GameServer::getWinValue(int seat, int /*winnerCount*/) const {
    return kPlainWinValue * getLogic().GetMultiplier(state.seats[seat].huRight);
}

} // namespace game1
