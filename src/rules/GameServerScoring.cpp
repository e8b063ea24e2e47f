// Money: the payment for a kong, and the end of a hand with its score, its horses and the next banker.
#include "rules/GameServer.h"

#include "rules/Horses.h"

#include <algorithm>

namespace rules {
namespace {

constexpr int kOpponents = kSeatCount - 1;

void pay(Scores& scores, int payer, int receiver, std::int64_t amount) {
    scores[payer] -= amount;
    scores[receiver] += amount;
}

/// Collects a share from each opponent, or all the shares from the one who is to blame.
void collect(Scores& scores, int receiver, std::int64_t share, std::optional<int> blamed) {
    // With a share of 10, three opponents lose 10 each and the receiver gains 30; a blamed seat
    // loses the 30 alone. The scores still add up to zero.
    for (int turns = 1; turns <= kOpponents; ++turns)
        pay(scores, blamed.value_or(nextSeat(receiver, turns)), receiver, share);
}

} // namespace

void GameServer::calGangScore() {
    // At a cell score of 10, a concealed kong costs each opponent 20 and an added one 10, while an
    // exposed one costs its feeder 30. currentSeat must already be the owner, which beginTurn sees
    // to.
    const std::int64_t share = customRule.cellScore() * (state.kongState == GangKind::Concealed ? 2 : 1);
    CMD_S_GangResult record;
    collect(record.gangScore, state.currentSeat, share,
            state.kongState == GangKind::Exposed ? std::optional(state.kongPayer) : std::nullopt);
    listener.onGangResult(record);
}

void GameServer::onGameConclude() {
    // The hand is over before the listener hears of it, so update and the requests of a seat on
    // turn do nothing from here on.
    state.gamePhase = GamePhase::Idle;
    CMD_S_GameConclude record{
        .cellScore = customRule.cellScore(), .providerSeat = state.providerSeat, .huCard = state.offerCard};

    for (int seat = 0; seat < kSeatCount; ++seat) {
        SeatState& own = state.seats[seat];
        // Only settleWin and declareWin set huRight, so a nonzero value is what marks a winner.
        if (own.huRight != 0) {
            own.huRight = filtrateRight(seat, own.huRight);
            record.huKind[seat] = ActionCode::Hu;
            record.huRight[seat] = own.huRight;
        }
        record.handCards[seat] = getHandCards(seat);
        record.weaveItems[seat] = own.weaveItems;
        for (const tagWeaveItem& weave : own.weaveItems)
            if (weave.gangKind == GangKind::Concealed)
                record.anGangCards[seat].push_back(weave.centerCard);
    }

    if (state.providerSeat != kNoSeat)
        calGameScore(record);
    // The banker stays only by winning; a hand without a winner also passes the role on.
    if (record.huKind[state.bankerSeat] == 0)
        state.bankerSeat = nextSeat(state.bankerSeat);
    record.nextBankerSeat = state.bankerSeat;
    listener.onGameConclude(record);
}

/// Adds the rights that a winner earns by when and how it won.
CChiHuRight GameServer::filtrateRight(int seat, CChiHuRight rights) const {
    // A count of 1 means that the banker's opening draw is still the only one. The banker is in
    // its first round then too, so this case has to be tested first.
    if (state.dispatchCount == 1 && seat == state.bankerSeat)
        rights |= traits.rights.tianHu;
    else if (state.seats[seat].firstRound)
        rights |= traits.rights.diHu;

    const bool selfDrawn = seat == state.providerSeat;
    if (selfDrawn && state.kongState != GangKind::None)
        rights |= traits.rights.gangShangHua;
    // The wall is measured after the draw: with a deadWall of 14, exactly 14 tiles left means that
    // the winner took the last one that could be drawn.
    if (selfDrawn && state.wall.size() == traits.deadWall)
        rights |= traits.rights.haiDiLaoYue;
    // The kong state is still Add although another seat wins, so the tile was robbed from an added
    // kong.
    if (!selfDrawn && state.kongState == GangKind::Add)
        rights |= traits.rights.qiangGangHu;
    return rights;
}

/// Whether the seat won without a wild tile in a hand that had one. Melds never hold any.
bool GameServer::isNoMagicCard(int seat, int card) const {
    // The winning tile is no longer in the hand by now, so it is checked on its own.
    return serverLogic->GetMagicIndex() != kNoIndex && !serverLogic->IsMagicCard(card) &&
           serverLogic->GetMajicCount(state.seats[seat].hand) == 0;
}

void GameServer::calGameScore(CMD_S_GameConclude& record) const {
    const int winnerCount = static_cast<int>(std::ranges::count(record.huKind, ActionCode::Hu));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (record.huKind[seat] == 0)
            continue;
        record.noMagicDouble[seat] = isNoMagicCard(seat, state.offerCard);
        const int doubling = record.noMagicDouble[seat] ? 2 : 1;
        // Gives the share of one payer: a cell score of 10, doubled, with a win value of 4 makes
        // 80. payWinner decides how many shares are due and from whom.
        payWinner(record.huScore, seat, record.cellScore * doubling * getWinValue(seat, winnerCount));
    }

    // The counts agree only if no winner used a wild tile.
    buyHorses(record, std::ranges::count(record.noMagicDouble, true) == winnerCount);
    std::ranges::transform(record.huScore, record.maiMaScore, record.gameScore.begin(), std::plus());
}

void GameServer::payWinner(Scores& scores, int winner, std::int64_t share) const {
    if (winner == state.providerSeat) {
        // A concealed kong names its owner as kongPayer, so comparing it with the winner keeps the
        // owner from being blamed for its own kong.
        const bool fed = traits.kongFeederPaysWin && state.kongPayer != kNoSeat && state.kongPayer != winner;
        collect(scores, winner, share, fed ? std::optional(state.kongPayer) : std::nullopt);
    } else if (state.kongState == GangKind::Add) {
        collect(scores, winner, share, state.providerSeat); // a robbed kong costs its owner everybody's share
    } else {
        // On an ordinary discard the discarder pays one share and the other seats pay nothing.
        pay(scores, state.providerSeat, winner, share);
    }
}

void GameServer::buyHorses(CMD_S_GameConclude& record, bool noWinnerUsedWild) const {
    // isNoMagicCard is false when the hand had no wild tile at all, so that mode is added here and
    // counts as a win without one.
    const HorseOrder order =
        orderHorses(customRule.maiMaMode, noWinnerUsedWild || customRule.magicMode == MagicMode::None);
    const int count = order.cardCount();
    const bool fromWall = traits.horsesFromWall && customRule.maiMaPaiMode == MaiMaPaiMode::Wall;
    const Cards spareSet = !fromWall || traits.alwaysShufflesHorses ? serverLogic->RandCardList() : Cards();

    // The dead wall always has enough tiles.
    maiMaCalc(record, order, fromWall ? state.wall.top(count) : std::span(spareSet).first(count), state.bankerSeat);
}

} // namespace rules
