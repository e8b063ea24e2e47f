/*
 * Watches the game from outside, frame by frame, counting finished hands and periods in which the
 * view disagrees with the table. It also tells the monkey where the tiles are.
 */
#include "playtest/GameProbe.h"

#include "client/GameMgr.h"
#include "playtest/Search.h"
#include "playtest/ViewCheck.h"
#include "table/ComboButton.h"
#include "table/Direct.h"
#include "table/MahLayer.h"

#include <fmt/core.h>

#include <utility>

namespace playtest {

namespace {
constexpr int kFramesBetweenChecks = 10;
} // namespace

void GameProbe::observe() {
    const client::GameMgr* game = client::GameMgr::getInstance();
    const bool running = game && game->isHandRunning();
    // The exchange comes first so that the flag is updated on every call. A game that vanishes
    // during a hand does not count as finishing it.
    if (std::exchange(handWasRunning, running) && game && !running)
        ++handsFinished;

    if (!game || ++frameCount % kFramesBetweenChecks != 0)
        return;
    const std::string mismatch = findViewMismatch(*game);
    // True only on the change from right to wrong: the exchange yields the old state, and the
    // second operand reads the new one.
    if (!std::exchange(viewWasWrong, !mismatch.empty()) && viewWasWrong) {
        ++viewMismatches;
        fmt::print(stderr, "The view differs from the table, after {} hands: {}\n", handsFinished, mismatch);
    }
}

std::vector<engine::Vec2> GameProbe::tileTargets() const {
    std::vector<engine::Vec2> targets;
    for (const MahLayer* table : findAll<MahLayer>())
        for (const Mah* mah : table->getDirect(kLocalSeat).getRow().getMahs())
            targets.push_back(screenPositionOf(*mah));
    for (const ComboButton* chooser : findAll<ComboButton>())
        for (const auto& choice : chooser->getChildren())
            targets.push_back(screenPositionOf(*choice));
    return targets;
}

} // namespace playtest
