#include "sound/Speech.h"

#include "core/Recipe.h"

#include <fmt/core.h>
#include <sndfile.hh>

#include <algorithm>
#include <sstream>

namespace art::sound {

namespace {

constexpr auto kRecordings = "/usr/share/gcin-voice/ogg";
constexpr double kRumbleHertz = 85;
constexpr float kStartFloor = 0.005f; // low enough to keep an f or an h
constexpr float kEndFloor = 0.07f;    // high enough to drop the breath after the vowel
constexpr float kSyllableLevel = 0.12f;
constexpr double kOverlap = 0.025;

Signal recordingOf(const std::string& syllable, Speaker speaker) {
    const auto path = installed(kRecordings, "gcin-voice") / syllable / (speaker == Speaker::Man ? "3.ogg" : "5.ogg");
    SndfileHandle file(path.c_str());
    if (file.error() || file.channels() != 1 || file.samplerate() != kSampleRate)
        throw std::runtime_error(fmt::format("{} is not a mono recording at {} Hz", path.string(), kSampleRate));
    Signal sound(file.frames());
    sound.resize(file.readf(sound.data(), file.frames()));
    return sound;
}

/// The syllable cleaned, trimmed and as loud as any other.
Signal prepared(Signal sound) {
    // The man's recordings carry an offset and a rumble, and start and stop in the midst of them.
    fade(sound, 0.008, 0.008);
    highPass(sound, kRumbleHertz);
    highPass(sound, kRumbleHertz);
    sound = trimmed(sound, kStartFloor, kEndFloor);
    fade(sound, 0.006, kOverlap);
    const float loudness = peakOf(levelsOf(sound, samplesIn(0.08)));
    amplify(sound, std::min(kSyllableLevel / loudness, kVoicePeak / peakOf(sound)));
    return sound;
}

} // namespace

std::vector<VoiceLine> parseVoiceScript(const std::string& text) {
    std::vector<VoiceLine> script;
    std::istringstream rows(text);
    for (std::string row; std::getline(rows, row);) {
        std::istringstream words(row.substr(0, row.find('#')));
        VoiceLine line;
        if (!(words >> line.name))
            continue;
        for (std::string syllable; words >> syllable;)
            line.syllables.push_back(syllable);
        if (line.syllables.empty())
            throw std::runtime_error(fmt::format("the line {} has no syllables", line.name));
        script.push_back(std::move(line));
    }
    return script;
}

Signal speak(const VoiceLine& line, Speaker speaker) {
    Signal speech;
    for (const auto& syllable : line.syllables)
        add(speech, prepared(recordingOf(syllable, speaker)), std::max(0.0, secondsOf(speech.size()) - kOverlap));
    return withPeak(speech, std::min(peakOf(speech), kVoicePeak));
}

} // namespace art::sound
