#pragma once

#include <string>
#include <vector>

namespace art::sound {

struct Note {
    double start; ///< in seconds
    double end;
    int pitch; ///< a MIDI key
    int velocity;
};

/// What one instrument plays.
struct Staff {
    int program = 0; ///< General MIDI, counted from 0
    int pan = 64;
    std::vector<Note> notes;
};

struct Score {
    std::vector<Staff> staves;
    double seconds = 0;
};

/// Reads numbered notation, as docs/formats.md describes it. Throws on a mistake.
Score parseScore(const std::string& text);

} // namespace art::sound
