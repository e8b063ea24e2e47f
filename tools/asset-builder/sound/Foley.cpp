/*
 * Synthesises knocks, rustles and machine noise from two materials: sums of dying sine waves, and
 * filtered random noise. A clack joins both into the basic stroke; knock, clatter and die layer
 * several clacks, while swish and motor shape noise directly. The random numbers come from one
 * generator in the object, so the order of calls matters: an added or moved call changes the
 * sounds made after it.
 */
#include "sound/Foley.h"

#include <cmath>
#include <numbers>

namespace art::sound {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// After eight decay times a mode is down to e^-8, about 0.0003 of its start, so little is lost by
// ending it there.
constexpr double kDecaysToSilence = 8;

/// A stroke is nearly all peak; rounding that off leaves it more body within the same headroom.
Signal rounded(const Signal& stroke) {
    // With the peak at 1.8, a sample at half of it ends at tanh(0.9) / tanh(1.8), about 0.76 of
    // the new peak.
    Signal sound = withPeak(stroke, 1.8f);
    for (float& sample : sound)
        sample = std::tanh(sample);
    return withPeak(sound, 1);
}

} // namespace

Signal resonance(std::initializer_list<Mode> modes) {
    Signal body;
    for (const Mode& mode : modes) {
        Signal wave(samplesIn(mode.decay * kDecaysToSilence));
        for (size_t i = 0; i < wave.size(); ++i)
            wave[i] = std::sin(kTurn * mode.hertz * secondsOf(i)) * std::exp(-secondsOf(i) / mode.decay);
        add(body, wave, 0, mode.gain);
    }
    return withPeak(body, 1);
}

Signal Foley::clack(double pitch) {
    const auto near = [&](double hertz) { return hertz * pitch * between(0.95, 1.05); };
    // Each mode is detuned by a draw of its own. A braced list is evaluated from left to right,
    // which keeps the order of the draws fixed.
    Signal sound = resonance({{near(1250), 0.006, 0.5f},
                              {near(2350), 0.009, 1.0f},
                              {near(3300), 0.007, 0.8f},
                              {near(4700), 0.005, 0.6f},
                              {near(6900), 0.003, 0.4f}});
    add(sound, burst(3500 * pitch, 0.003), 0, 0.7f);
    return rounded(sound);
}

Signal Foley::knock(double pitch, float weight) {
    Signal sound = clack(0.72 * pitch);
    // `weight` scales only these low modes; the clack and the burst keep their level.
    add(sound, resonance({{155 * pitch, 0.028}, {290 * pitch, 0.02, 0.9f}, {540 * pitch, 0.013, 0.8f}}), 0, weight);
    add(sound, burst(800 * pitch, 0.012), 0, 0.5f);
    // A tile never lands quite flat: its other edge follows.
    const double rebound = between(0.016, 0.03);
    add(sound, clack(0.8 * pitch), rebound, 0.35f);
    return rounded(sound);
}

Signal Foley::clatter(int count, double seconds, double pitch) {
    Signal sound;
    for (int i = 0; i < count; ++i) {
        // Each stroke falls within the first 70 percent of its own slot, so they stay in order.
        // With 4 tiles in 0.1 s, the second starts between 0.025 and 0.0425 s.
        const double at = (i + between(0, 0.7)) * seconds / count;
        const double force = between(0.4, 1);
        add(sound, clack(pitch * between(0.85, 1.15)), at, force);
    }
    return withPeak(sound, 1);
}

Signal Foley::swish(double seconds, double fromHertz, double toHertz) {
    Signal sound = noise(seconds);
    bandPass(sound, fromHertz, toHertz, 1.2);
    // A second pass along the same glide weakens further what lies outside the band.
    bandPass(sound, fromHertz, toHertz, 1.2);
    // The two fades together fill the whole length, so there is no steady middle.
    fade(sound, seconds * 0.4, seconds * 0.6);
    return withPeak(sound, 1);
}

Signal Foley::motor(double seconds, double hertz) {
    Signal sound = noise(seconds);
    double turns = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        // The motor starts at 60 percent of its speed and nears full speed with a time constant of
        // 0.08 s. Because the speed changes, the turns are summed sample by sample.
        const double speed = 1 - 0.4 * std::exp(-secondsOf(i) / 0.08);
        turns += hertz * speed / kSampleRate;
        // A sawtooth that climbs from -1 to 1 once a turn. It also drives the noise below, which
        // is silent at -1 and nearly doubled at the top.
        const double tooth = 2 * (turns - std::floor(turns)) - 1;
        sound[i] = tooth + sound[i] * (1 + tooth);
    }
    bandPass(sound, 3 * hertz, 4 * hertz, 1);
    bandPass(sound, 3 * hertz, 4 * hertz, 1);
    fade(sound, 0.05, 0.12);
    return withPeak(sound, 1);
}

Signal Foley::die(double shakenSeconds, double pitch) {
    constexpr double kBounce = 0.7;
    Signal sound;
    double at = between(0, 0.03);
    // Captures `at` by reference, so each hit lands at the time the loops have reached.
    const auto hit = [&](double force) {
        add(sound, clack(pitch * between(0.9, 1.1)), at, force);
        add(sound, resonance({{720, 0.012}, {1130, 0.009, 0.7f}}), at, 0.4 * force); // the cup
    };
    while (at < shakenSeconds) {
        hit(between(0.4, 1));
        at += between(0.035, 0.1);
    }
    // Gaps shrink along with the force: 0.12 s, 0.084 s, 0.059 s and so on. The last force above
    // 0.1 is 0.7^6, about 0.118, which makes seven hits.
    for (double force = 1; force > 0.1;) {
        hit(force);
        at += 0.12 * force;
        force *= kBounce;
    }
    return withPeak(sound, 1);
}

double Foley::between(double low, double high) {
    // The standard's distributions differ from library to library; its engines do not.
    return std::lerp(low, high, static_cast<double>(random()) / std::mt19937::max());
}

Signal Foley::noise(double seconds) {
    Signal sound(samplesIn(seconds));
    for (float& sample : sound)
        sample = between(-1, 1);
    return sound;
}

Signal Foley::burst(double hertz, double decay) {
    Signal sound = noise(decay * kDecaysToSilence);
    for (size_t i = 0; i < sound.size(); ++i)
        sound[i] *= std::exp(-secondsOf(i) / decay);
    bandPass(sound, hertz, hertz, 0.8);
    return withPeak(sound, 1);
}

} // namespace art::sound
