#pragma once

#include "rules/Records.h"
#include "table/GameBaseStatus.h"

/// Keeps a `GameBaseStatus` in step with the records of the table. Sorting the local hand is left to the caller.
namespace client::mirror {

/// `sendCard` when no seat holds a drawn tile apart.
inline constexpr int kNothingDrawn = -1;

/// Forgets the last hand.
void clear(GameBaseStatus& status);
/// The local hand is shuffled, so that it is dealt in no order.
void deal(GameBaseStatus& status, const rules::CMD_S_GameStart& record);
void draw(GameBaseStatus& status, const rules::CMD_S_SendCard& record);
void discard(GameBaseStatus& status, const rules::CMD_S_OutCard& record);
void meld(GameBaseStatus& status, const rules::CMD_S_OperateResult& record);
/// The local player holds `cards` now. A `drawn` tile above 0 is one of them, and is held apart.
void replaceHand(GameBaseStatus& status, const Cards& cards, int drawn, int actionMask);

/// Where the deal breaks into the wall: the dice count off a side from the banker's, and the lower die a stack.
int wallStartIndex(const rules::PerSeat<int>& wallStacks, std::array<int, 2> dice, int bankerSeat);
/// The tiles of a meld, the claimed one first.
Cards meldCards(const rules::CMD_S_OperateResult& record);

} // namespace client::mirror
