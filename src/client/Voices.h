#pragma once

#include "client/VariantTraits.h"

namespace client {

/// The voice sets ("dub") that the player chooses from. The robots only follow the choice of speech.
struct DubType {
    static constexpr int StandardMan = 1;
    static constexpr int StandardWoman = 2;
    static constexpr int RegionalMan = 3;
    static constexpr int RegionalWoman = 4;
};

/// The recording in which a seat names its discard.
std::string cardVoice(const VariantTraits& variant, int dubType, int seat, int card);
/// The recording in which a seat calls a chow, a pung, a kong or a win.
std::string operateVoice(const VariantTraits& variant, int dubType, int seat, int code, bool selfDrawn);

} // namespace client
