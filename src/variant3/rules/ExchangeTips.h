// Which three tiles a hand can best spare for the exchange. A wild tile is never among them.
#pragma once

#include "rules/ServerLogic.h"

namespace game4 {

/// The suggestion to the player: single honours, lone terminals, isolated tiles, other singles, then any.
rules::ExchangeCards GetH3zTipCard(const rules::ServerLogic& logic, const rules::Counts& hand);
/// A robot's choice: the same, but half the time it gives its single honours after the other singles.
rules::ExchangeCards GetH3zTipCardByRobot(const rules::ServerLogic& logic, const rules::Counts& hand);

} // namespace game4
