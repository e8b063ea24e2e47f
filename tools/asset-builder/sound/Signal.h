#pragma once

#include <cstddef>
#include <vector>

namespace art::sound {

constexpr int kSampleRate = 44100;

// The game mixes at full volume: the music, a voice and two effects must add up to less than 1, with a little to spare
// for the overshoot of MP3.
constexpr float kMusicPeak = 0.1f;
constexpr float kVoicePeak = 0.38f;
constexpr float kEffectPeak = 0.23f;

/// One channel of sound, from -1 to 1.
using Signal = std::vector<float>;

struct Stereo {
    Signal left;
    Signal right;
};

/// The number of samples in that time.
size_t samplesIn(double seconds);
/// The time that so many samples take.
double secondsOf(size_t samples);

/// Adds `part` to `mix`, starting `at` seconds in. The mix grows as needed.
void add(Signal& mix, const Signal& part, double at = 0, float gain = 1);
/// Multiplies every sample.
void amplify(Signal& signal, float gain);
/// Eases the signal in from silence and out to silence, over those times.
void fade(Signal& signal, double in, double out);
/// Removes what lies below `hertz`.
void highPass(Signal& signal, double hertz);
/// Keeps a band whose centre glides from one frequency to another; a higher `sharpness` (Q) narrows it.
void bandPass(Signal& signal, double fromHertz, double toHertz, double sharpness);

/// The largest magnitude.
float peakOf(const Signal& signal);
/// The signal scaled to that peak.
Signal withPeak(Signal signal, float peak);
/// The root mean square of each successive `window` of samples.
std::vector<float> levelsOf(const Signal& signal, size_t window);
/// The signal without the start and the end that stay below those shares of its highest level.
Signal trimmed(const Signal& signal, float startFloor, float endFloor);

} // namespace art::sound
