/*
 * Holds the arithmetic on sample buffers that the other sound code builds on: mixing, gain, fades,
 * filters and level measurement. Times in seconds become sample counts through samplesIn, so
 * rounding happens in one place. The filters run a fresh Filter over the buffer in place, and
 * trimmed measures short windows with levelsOf and cuts at window borders.
 */
#include "sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace art::sound {

namespace {

using std::numbers::pi;

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double band;
        double high;
    };

    Output step(double input, double hertz, double sharpness) {
        // The tangent maps the frequency onto the sampled time scale, so hertz must stay below
        // half of kSampleRate, where it runs to infinity.
        const double g = std::tan(pi * hertz / kSampleRate);
        const double damping = 1 / sharpness;
        const double high = (input - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const double band = g * high + bandState;
        // Both states move on by twice the increment that the outputs use, the trapezoidal rule.
        // They must be updated after high and band are worked out from the old ones.
        bandState = band + g * high;
        lowState += 2 * g * band;
        // Scaling by the damping keeps the gain at the centre at 1, whatever the sharpness.
        return {.band = band * damping, .high = high};
    }

private:
    double bandState = 0;
    double lowState = 0;
};

// Half a cosine from 0 to 1. With length 0 the first test fails and the result is 1, so there is
// no division by zero.
float ease(size_t position, size_t length) {
    return position < length ? 0.5 - 0.5 * std::cos(pi * position / length) : 1;
}

} // namespace

size_t samplesIn(double seconds) {
    return std::lround(seconds * kSampleRate);
}

double secondsOf(size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

void add(Signal& mix, const Signal& part, double at, float gain) {
    const size_t start = samplesIn(at);
    // The new samples are zero, so a gap before the part is silence. A negative time would wrap
    // round in the unsigned start, so callers clamp it to 0.
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i)
        mix[start + i] += part[i] * gain;
}

void amplify(Signal& signal, float gain) {
    for (float& sample : signal)
        sample *= gain;
}

void fade(Signal& signal, double in, double out) {
    const size_t rise = samplesIn(in);
    const size_t fall = samplesIn(out);
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] *= ease(i, rise) * ease(signal.size() - 1 - i, fall);
}

void highPass(Signal& signal, double hertz) {
    constexpr double kFlat = std::numbers::sqrt2 / 2;
    Filter filter;
    for (float& sample : signal)
        sample = filter.step(sample, hertz, kFlat).high;
}

void bandPass(Signal& signal, double fromHertz, double toHertz, double sharpness) {
    Filter filter;
    for (size_t i = 0; i < signal.size(); ++i) {
        // The glide is geometric and takes equal time for each octave: from 200 to 800 Hz it
        // passes 400 halfway. Both ends must be above 0.
        const double hertz = fromHertz * std::pow(toHertz / fromHertz, static_cast<double>(i) / signal.size());
        signal[i] = filter.step(signal[i], hertz, sharpness).band;
    }
}

float peakOf(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal withPeak(Signal signal, float peak) {
    const float present = peakOf(signal);
    if (present == 0)
        throw std::runtime_error("a sound is silent");
    amplify(signal, peak / present);
    return signal;
}

std::vector<float> levelsOf(const Signal& signal, size_t window) {
    std::vector<float> levels;
    for (size_t start = 0; start < signal.size(); start += window) {
        const float* first = &signal[start];
        const float* last = first + std::min(window, signal.size() - start);
        // Divides by the full window even for a shorter last one, which therefore reads quieter:
        // 50 samples of 0.4 in a window of 200 give 0.2. The window must be at least 1, or the
        // loop would not advance.
        levels.push_back(std::sqrt(std::inner_product(first, last, first, 0.0) / window));
    }
    return levels;
}

Signal trimmed(const Signal& signal, float startFloor, float endFloor) {
    const size_t window = samplesIn(0.005);
    const auto levels = levelsOf(signal, window);
    const auto reaches = [&](float floor) {
        return [least = peakOf(levels) * floor](float level) { return level >= least; };
    };
    const size_t first = std::ranges::find_if(levels, reaches(startFloor)) - levels.begin();
    // Counts from the back, so last is one past the final loud window. Levels 0.001, 0.5, 1, 0.05
    // with floors 0.005 and 0.07 give first 1 and last 3.
    const size_t last = levels.rend() - std::find_if(levels.rbegin(), levels.rend(), reaches(endFloor));
    // The last window may be partial, so its end is held to the signal's size.
    return {signal.begin() + first * window, signal.begin() + std::min(last * window, signal.size())};
}

} // namespace art::sound
