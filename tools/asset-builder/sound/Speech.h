#pragma once

#include "sound/Signal.h"

#include <cstdint>
#include <string>

namespace art::sound {

enum class Speaker : uint8_t { Man, Woman };

/// One call at the table.
struct VoiceLine {
    std::string name;
    /// In zhuyin with a tone number, as the recordings are filed.
    std::vector<std::string> syllables;
};

/// Reads a voice script, as docs/formats.md describes it. Throws on a line that says nothing.
std::vector<VoiceLine> parseVoiceScript(const std::string& text);
/// Joins the speaker's recordings of the line's syllables.
Signal speak(const VoiceLine& line, Speaker speaker);

} // namespace art::sound
