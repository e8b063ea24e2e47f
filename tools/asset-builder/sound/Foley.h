#pragma once

#include "sound/Signal.h"

#include <initializer_list>
#include <random>

namespace art::sound {

/// One way in which a struck body vibrates.
struct Mode {
    double hertz;
    double decay; ///< the seconds in which it falls to 1/e
    float gain = 1;
};

/// A struck body: the sum of its dying modes.
Signal resonance(std::initializer_list<Mode> modes);

/// Makes the noises of the table, each with a peak of 1. No two strokes are alike, but a seed always gives the same
/// ones.
class Foley {
public:
    explicit Foley(unsigned seed) : random(seed) {}

    /// Tile against tile. A `pitch` above 1 is a smaller or harder body.
    Signal clack(double pitch = 1);
    /// A tile landing on the felt; `weight`, about 1, is how much of the table's boom is heard.
    Signal knock(double pitch, float weight);
    /// `count` tiles meeting one after another within that time.
    Signal clatter(int count, double seconds, double pitch = 1);
    /// Noise that swells and dies while its colour glides: cloth, or air.
    Signal swish(double seconds, double fromHertz, double toHertz);
    /// A small geared motor.
    Signal motor(double seconds, double hertz);
    /// A die that is shaken for a time, then bounces to rest.
    Signal die(double shakenSeconds, double pitch);

private:
    double between(double low, double high);
    Signal noise(double seconds);
    Signal burst(double hertz, double decay);

    std::mt19937 random;
};

} // namespace art::sound
