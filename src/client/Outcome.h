// What the screens read from the record of a finished hand.
#pragma once

#include "client/VariantTraits.h"
#include "rules/Records.h"

namespace client {

/// The winning seats in seat order; none for a drawn hand.
std::vector<int> winnersOf(const rules::CMD_S_GameConclude& record);
/// A winner's concealed tiles, and last the winning one.
rules::Cards winningHand(const rules::CMD_S_GameConclude& record, int winner);
/// Whether a shared horse points at a winner.
bool isHorseHit(const rules::CMD_S_GameConclude& record, int card);
/// The language keys that describe a win: how it came about, then what the hand is.
std::vector<std::string_view> winKeys(const WinNames& names, const rules::CMD_S_GameConclude& record, int winner);

} // namespace client
