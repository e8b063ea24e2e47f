/*
 * Lets a robot take a chow only if its hand gains by it. The chows on offer are tried in a fixed
 * order, the middle one first, and the first that passes the test is taken; if none does, the
 * robot passes.
 */
#include "variant2/rules/GameBot.h"

#include "rules/GameServer.h"

namespace game2 {
using namespace rules;

bool isCanChi(const Counts& hand, int index, int kind) {
    // Steps are counted from the offered tile into the run, which lies below it for ChiRight. One
    // code thus serves both ends.
    const int outwards = kind == ActionCode::ChiRight ? -1 : 1;
    const auto held = [&](int steps) {
        // A rank off the end of the suit counts as 0, so that the count never comes from the
        // neighbouring suit.
        const int place = index % kRanksPerSuit + steps * outwards;
        return place >= 0 && place < kRanksPerSuit ? hand[index + steps * outwards] : 0;
    };

    if (kind == ActionCode::ChiCenter)
        return held(0) < held(-1) && held(0) < held(1) && held(-1) <= 2 && held(1) <= 2;
    // With 4 and 5 in hand, an offered 3 is refused if the hand also has one 3 or one 6, since the
    // run is already there. Three of a tile are left together as a pung.
    const bool breaksRun = held(1) == held(2) && (held(0) == held(1) || held(3) == held(1));
    return !breaksRun && held(1) <= 2 && held(2) <= 2;
}

int GameBot::chooseChow(int seat, int mask) const {
    const TableState& state = server.getState();
    for (const int kind : {ActionCode::ChiCenter, ActionCode::ChiLeft, ActionCode::ChiRight})
        if ((mask & kind) &&
            isCanChi(state.seats[seat].hand, server.getLogic().SwitchToCardIndex(state.offerCard), kind))
            return kind;
    return ActionCode::Pass;
}

} // namespace game2
