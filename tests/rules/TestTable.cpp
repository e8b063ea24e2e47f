/*
 * Sets up a rules server for one of three games and, if asked, puts it into a chosen position. The
 * position is made by starting a real hand, overwriting its state and then answering a staged
 * claim, so that the server itself deals the next tile. Records of the setup are dropped just
 * before that answer.
 */
#include "TestTable.h"

#include "variant1/rules/GameServer.h"
#include "variant2/rules/GameServer.h"
#include "variant3/rules/GameServer.h"

#include <cstdlib>

namespace rules::testing {
namespace {

/// Single tiles, far from a win.
constexpr std::string_view kIdleHand = "147s 147p ESWN FP 9p";
/// What fills the wall.
constexpr std::string_view kFiller = "N";

} // namespace

TestTable::TestTable(int gameId, const CustomRule& rule) {
    // The listener is a private base, so the conversion has to happen inside this class;
    // make_unique could not do it.
    TableListener& listener = *this;
    if (gameId == game1::kGameId)
        server = std::make_unique<game1::GameServer>(listener);
    else if (gameId == game2::kGameId)
        server = std::make_unique<game2::GameServer>(listener);
    else
        server = std::make_unique<game4::GameServer>(listener);
    server->setCustomRule(rule);
}

TestTable::TestTable(int gameId, const CustomRule& rule, const Position& position) : TestTable(gameId, rule) {
    player.statOf(gameId).csw = 3; // no help
    std::srand(1);
    server->onGameStart();

    auto& table = const_cast<TableState&>(state());
    const Cards draws = tiles(position.draws);
    Cards wall(position.wallSize - draws.size(), tile(kFiller));
    // Tiles are drawn from the back, so the draws go in reversed. The wall size must be at least
    // their number.
    wall.insert(wall.end(), draws.rbegin(), draws.rend());
    table.wall = Wall(wall);
    table.dispatchCount = position.dispatchCount;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::string_view hand = position.hands[seat].empty() ? kIdleHand : position.hands[seat];
        table.seats[seat] = {.hand = server->getLogic().SwitchToCardIndex(tiles(hand)),
                             .weaveItems = melds(position.melds[seat], nextSeat(seat, 2)),
                             .firstRound = position.firstRound};
    }

    // The last pass in a claim window makes the table itself carry out the draw.
    table.currentSeat = kNoSeat;
    table.resumeSeat = position.drawer;
    table.seats[0].offeredAction = ActionCode::Peng;
    // Cleared before the pass, so the draw that it sets off is the first record a test sees.
    records.clear();
    answer(0, ActionCode::Pass);
}

float TestTable::robot(float frame) {
    float seconds = 0;
    // The deciding frame is not added: a decision on the third update of 0.125 answers 0.25.
    while (server->isRunning() && !server->update(frame))
        seconds += frame;
    return seconds;
}

} // namespace rules::testing
