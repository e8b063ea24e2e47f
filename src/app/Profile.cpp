/*
 * Builds a newcomer's profile and applies the results of a hand to it: coins, statistics and
 * experience. Sums go through `addSaturating`, so extreme stored values stop at the type's limits
 * instead of overflowing.
 */
#include "app/Profile.h"

#include "app/Language.h"
#include "app/Saturating.h"

#include <algorithm>

namespace {

/// Oneself, then the next, the opposite and the previous seat.
constexpr std::array kSeatNameKeys{"benjia", "xiajia", "duijia", "shangjia"};

// The longest run is raised along with the current one, so it is never left below it.
void extendRun(int& run, int& longest) {
    addSaturating(run, 1);
    longest = std::max(longest, run);
}

} // namespace

Profile Profile::makeDefault(const LanguageTable& language) {
    Profile profile;
    // `seat` indexes the name key before it is incremented, and the id is one more: seat 0 is
    // "benjia" with id 1 and "tx_face_1.png".
    for (int seat = 0; PlayerData & player : profile.players) {
        player.name = language.find(kSeatNameKeys[seat]);
        player.id = ++seat;
        player.faceImage = "tx_face_" + std::to_string(player.id) + ".png";
    }
    return profile;
}

PlayerData* Profile::findPlayer(int id) {
    const auto found = std::ranges::find(players, id, &PlayerData::id);
    return found == players.end() ? nullptr : &*found;
}

PropItem* Profile::findProp(PropType type) {
    const auto found = std::ranges::find(props, type, &PropItem::type);
    return found == props.end() ? nullptr : &*found;
}

void addCoins(PlayerData& player, std::int64_t delta) {
    addSaturating(player.coin, delta);
    // A debt is not carried over: 100 coins less 150 gives -50, which is replaced by the starting
    // sum.
    if (player.coin <= 0)
        player.coin = PlayerData::kStartingCoins;
}

void bookHand(GameStat& stat, HandOutcome outcome) {
    addSaturating(stat.play, 1);
    switch (outcome) {
    case HandOutcome::Win:
        addSaturating(stat.win, 1);
        stat.csl = 0;
        extendRun(stat.csw, stat.msw);
        break;
    case HandOutcome::Loss:
        addSaturating(stat.lose, 1);
        stat.csw = 0;
        extendRun(stat.csl, stat.msl);
        break;
    // A draw touches neither run, so win, draw, win leaves `csw` at 2.
    case HandOutcome::Draw: addSaturating(stat.ping, 1); break;
    }
}

int experienceFor(HandOutcome outcome) {
    switch (outcome) {
    case HandOutcome::Win: return 10;
    case HandOutcome::Draw: return 5;
    case HandOutcome::Loss: return 2;
    }
    return 0;
}
