#pragma once

#include "rules/ServerLogic.h"

namespace rules {

/// The tile that a robot throws from this hand; kNoCard if it holds only wild tiles.
int chooseDiscard(const ServerLogic& logic, const Counts& hand);

/// Whether a hand holds neither the rank below nor the rank above this suited kind.
bool hasNoNeighbour(const Counts& hand, int index);

} // namespace rules
