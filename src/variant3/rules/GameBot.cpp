/*
 * Drives the robots through the exchange and holds back their early wins. During the exchange
 * phase the deadline and the action are its own; otherwise both come from the shared driver.
 */
#include "variant3/rules/GameBot.h"

#include "variant3/rules/ExchangeTips.h"
#include "variant3/rules/GameServer.h"

namespace game4 {
using namespace rules;
namespace {

constexpr float kTimeToChoose = 2.0f;
constexpr float kTimeToShowExchange = 2.0f;
constexpr int kDrawsWithoutRobotWin = 10;

} // namespace

GameBot::GameBot(GameServer& table) : rules::GameBot(table), table(table) {}

bool GameBot::isExchanging() const {
    return table.getState().gamePhase == GamePhase::Exchange;
}

// With a startTime of 10 the exchange is due at 12.
float GameBot::chooseDeadline() const {
    return isExchanging() ? table.getRobotConfig().startTime + kTimeToChoose : rules::GameBot::chooseDeadline();
}

// Asks the rule, not the phase, so the wait still applies once the swap has set the phase to Play.
float GameBot::getOpeningDelay() const {
    return table.getCustomRule().huan3Zhang ? kTimeToShowExchange : rules::GameBot::getOpeningDelay();
}

void GameBot::act() {
    if (!isExchanging()) {
        rules::GameBot::act();
        return;
    }
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (!table.hasChosen(seat))
            server.onUserH3zCard(seat, {GetH3zTipCardByRobot(table.getLogic(), table.getState().seats[seat].hand)});
}

// The comparison is strict: at a dispatchCount of 10 a robot still passes, at 11 it may win.
bool GameBot::takesWin(int seat) const {
    return seat == kPlayerSeat || table.getState().dispatchCount > kDrawsWithoutRobotWin;
}

} // namespace game4
