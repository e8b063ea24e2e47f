#pragma once

#include "sound/Signal.h"

#include <string>

namespace art {
class Workshop;
}

namespace art::sound {

struct Effect {
    std::string name;
    Signal sound;
};

/// Tiles, dice, the table's machinery and the interface: all synthesised.
std::vector<Effect> tableEffects();
/// The moments that get a few notes, from the scores in sound/chimes/.
std::vector<Effect> chimeEffects(const Workshop& workshop);

} // namespace art::sound
