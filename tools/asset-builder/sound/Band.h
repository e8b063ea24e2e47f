#pragma once

#include "sound/Score.h"
#include "sound/Signal.h"

namespace art::sound {

/// Plays a score once, in mono, and lets it die away within `tail` seconds of its end.
Signal playOnce(const Score& score, double tail);
/// Plays a score as it sounds when repeated: what rings on past its end is heard over its start.
Stereo playLoop(const Score& score);

} // namespace art::sound
