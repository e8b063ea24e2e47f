#pragma once

#include "sound/Signal.h"

#include <string>

namespace art::sound {

/// A mono MP3 file, whose header lets a decoder drop the encoder's delay and padding.
std::string encodeMp3(const Signal& signal);
/// A stereo MP3 file that decodes to exactly the loop's length, and whose end runs into its start.
std::string encodeMp3Loop(const Stereo& loop);

} // namespace art::sound
