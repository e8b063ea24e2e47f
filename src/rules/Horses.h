// Buying horses (mai ma): after a win some tiles are turned up, and each that points at the right seat is paid.
#pragma once

#include "rules/Records.h"

namespace rules {

/// The horses that a win buys: either shared by the table or each seat's own.
struct HorseOrder {
    static constexpr int kPlacesPerSeat = 2; ///< turned up for each seat, even if it keeps only the first

    int shared = 0;
    int perSeat = 0;

    /// The tiles to be turned up.
    int cardCount() const { return perSeat > 0 ? kSeatCount * kPlacesPerSeat : shared; }
};

/// The horses of a MaiMaMode.
HorseOrder orderHorses(int maiMaMode, bool wonWithoutWild);
/// The seat that a horse points at: the ranks count round the table from the banker.
int horseSeat(int card, int bankerSeat);
/// Fills in the record's horses and maiMaScore from its huScore. `cards` are the order's tiles.
void maiMaCalc(CMD_S_GameConclude& record, HorseOrder order, std::span<const int> cards, int bankerSeat);

} // namespace rules
