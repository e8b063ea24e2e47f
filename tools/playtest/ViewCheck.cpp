/*
 * Checks what the screen shows of each seat against the state that the server holds.
 * findViewMismatch waits for a moment when the two ought to agree, then builds one SeatCheck a
 * seat, whose constructor does all the comparing: row, pile, then melds. Each check works out the
 * tiles that should be visible, with allowance for hidden hands and for a winning tile that has
 * changed places. The first fault found is the one returned.
 */
#include "playtest/ViewCheck.h"

#include "client/GameMgr.h"
#include "client/scene/GameScene.h"
#include "table/Direct.h"
#include "table/MahLayer.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>

using namespace rules;

namespace playtest {

namespace {

using Mahs = std::vector<Mah*>;

// The values come in the order of the nodes, so callers that don't care about order sort them.
Cards valuesOf(const Mahs& mahs) {
    Cards values(mahs.size());
    std::ranges::transform(mahs, values.begin(), &Mah::getValue);
    return values;
}

Cards sorted(Cards cards) {
    std::ranges::sort(cards);
    return cards;
}

/// One seat of the real table, and the screen's picture of it.
class SeatCheck {
public:
    SeatCheck(const client::GameMgr& game, int seat)
        : server(game.getGameServer()), state(server.getState()), seat(seat),
          view(game.getGameScene().getMahLayer().getDirect(seat)) {
        checkRow();
        checkPile();
        checkMelds();
    }

    std::string mismatch;

private:
    bool isOver() const { return !server.isRunning(); }
    bool hasWon(int other) const { return state.seats[other].huRight != 0; }
    /// Whether this seat's discard, or the tile that it added to a pung, has gone to a winner.
    bool gaveWinningTile() const { return isOver() && state.providerSeat == seat && !hasWon(seat); }
    // A robbed kong: the winning tile came from this seat's meld and not from its pile, so
    // checkMelds drops it and checkPile does not.
    bool wasRobbed() const { return gaveWinningTile() && state.kongState == GangKind::Add; }

    void checkRow() {
        Cards real = server.getHandCards(seat);
        // The winner's row on the screen includes the winning tile, so it is added to the server's
        // hand.
        if (hasWon(seat))
            real.push_back(state.offerCard);
        // Other hands lie face down until the end, so only the number of their tiles is compared.
        if (seat != kPlayerSeat && !isOver())
            std::ranges::fill(real, kNoCard);
        const Mahs& mahs = view.getRow().getMahs();
        expectSame("row", sorted(valuesOf(mahs)), sorted(real));
        expectLaidOut("row", mahs);
        if (seat == kPlayerSeat && !isOver())
            checkOrder(mahs);
    }

    /// From left to right the wild tiles come first and the others ascend; a drawn tile stands apart.
    void checkOrder(Mahs mahs) {
        // Tiles in motion have no settled x to sort by.
        if (std::ranges::any_of(mahs, &Mah::hasActions))
            return;
        std::erase_if(mahs, [](const Mah* mah) { return mah->isDanFang(); });
        std::ranges::sort(mahs, {}, [](const Mah* mah) { return mah->getPosition().x; });
        Cards inOrder = sorted(valuesOf(mahs));
        // The partition is stable, so the other tiles stay ascending: 3 5 5 9 with 5 wild becomes
        // 5 5 3 9.
        std::stable_partition(inOrder.begin(), inOrder.end(),
                              [this](int card) { return server.getLogic().IsMagicCard(card); });
        expectSame("row, in order,", valuesOf(mahs), inOrder);
    }

    void checkPile() {
        Cards real = state.seats[seat].discards;
        // The discard that was won on has left the pile for the winner's row. Piles are compared
        // unsorted, so their order counts too.
        if (gaveWinningTile() && !wasRobbed())
            real.pop_back();
        expectSame("pile", valuesOf(view.getPile().getMahs()), real);
        expectLaidOut("pile", view.getPile().getMahs());
    }

    void checkMelds() {
        Cards shown;
        Mahs mahs;
        for (const ComboViewData& meld : view.getMelds().getMelds()) {
            // Sorted within a meld but not across melds: the melds themselves must come in the
            // server's order.
            std::ranges::copy(sorted(valuesOf(meld.mahs)), std::back_inserter(shown));
            std::ranges::copy(meld.mahs, std::back_inserter(mahs));
        }
        Cards real;
        for (const tagWeaveItem& weave : state.seats[seat].weaveItems)
            std::ranges::copy(sorted(visibleCards(weave)), std::back_inserter(real));
        expectSame("melds", shown, real);
        expectLaidOut("melds", mahs);
    }

    Cards visibleCards(const tagWeaveItem& weave) const {
        // During the hand a concealed kong shows three backs, and its fourth tile only to the
        // player who sits at the screen.
        if (weave.gangKind == GangKind::Concealed && !isOver())
            return {kNoCard, kNoCard, kNoCard, seat == kPlayerSeat ? weave.centerCard : kNoCard};
        Cards cards(weave.cards.begin(), weave.cards.end());
        // Anything but a kong has one tile fewer than the array holds. A robbed kong has lost its
        // added tile and is back to three.
        if (weave.weaveKind != ActionCode::Gang || (wasRobbed() && weave.centerCard == state.offerCard))
            cards.pop_back();
        return cards;
    }

    void expectSame(std::string_view what, const Cards& shown, const Cards& real) {
        if (shown != real)
            report(what, fmt::format("shows [{:02x}] for [{:02x}]", fmt::join(shown, " "), fmt::join(real, " ")));
    }

    void expectLaidOut(std::string_view what, const Mahs& mahs) {
        if (std::ranges::any_of(mahs, &Mah::hasActions))
            return;
        for (auto mah = mahs.begin(); mah != mahs.end(); ++mah) {
            // Tiles stacked one full thickness apart pass, since the limit is nine tenths of that.
            const auto overlaps = [mah](const Mah* other) {
                return glm::distance(other->getPosition3D(), (*mah)->getPosition3D()) < 0.9f * wallTileSize.thickness;
            };
            if (!(*mah)->isShown() || !(*mah)->isRunning())
                report(what, "has a hidden tile");
            // Looks only at the tiles before this one, so a tile is not compared with itself and
            // each pair is met once.
            if (std::any_of(mahs.begin(), mah, overlaps))
                report(what, "has two tiles in one place");
        }
    }

    void report(std::string_view what, std::string_view fault) {
        // Later faults are often the result of the first, which is therefore kept.
        if (mismatch.empty())
            mismatch = fmt::format("seat {}: the {} {}", seat, what, fault);
    }

    const GameServer& server;
    const TableState& state;
    const int seat;
    const Direct& view;
};

} // namespace

std::string findViewMismatch(const client::GameMgr& game) {
    const client::GameScene& scene = game.getGameScene();
    // A running hand is compared once play has begun, a finished one once its result layer exists.
    // Otherwise the loop does not run and the answer is empty, the same as for agreement.
    const bool settled = game.isHandRunning() ? scene.hasPlayBegun() : scene.getChildByName("ResultLayer") != nullptr;
    for (int seat = 0; settled && seat < kSeatCount; ++seat)
        if (SeatCheck check(game, seat); !check.mismatch.empty())
            return check.mismatch;
    return {};
}

} // namespace playtest
