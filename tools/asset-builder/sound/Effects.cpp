#include "sound/Effects.h"

#include "core/Recipe.h"
#include "sound/Band.h"
#include "sound/Foley.h"

#include <array>

namespace art::sound {

namespace {

struct Layer {
    double at;
    float gain;
    Signal sound;
};

/// A few early echoes, so that a knock happens in a room.
Signal inRoom(const Signal& dry) {
    constexpr std::array kEchoes{0.011, 0.019, 0.029, 0.043, 0.059, 0.079};
    Signal wall = dry;
    bandPass(wall, 1400, 1400, 0.4);
    Signal sound = dry;
    float gain = 0.16f;
    for (const double delay : kEchoes) {
        add(sound, wall, delay, gain);
        gain *= -0.7f;
    }
    return sound;
}

/// Mixes the layers. `level` is the share of an effect's headroom that the result takes.
Effect effect(std::string name, float level, std::initializer_list<Layer> layers) {
    Signal mix;
    for (const Layer& layer : layers)
        add(mix, layer.sound, layer.at, layer.gain);
    mix = inRoom(mix);
    highPass(mix, 40);
    fade(mix, 0.0003, 0.01);
    return {std::move(name), withPeak(mix, level * kEffectPeak)};
}

Signal bell(double hertz, double decay) {
    Signal sound = resonance({{hertz, decay}, {2 * hertz, decay / 2, 0.25f}, {3.01 * hertz, decay / 4, 0.12f}});
    fade(sound, 0.002, 0);
    return sound;
}

} // namespace

// The times within an effect follow the animation that it goes with.
std::vector<Effect> tableEffects() {
    Foley foley(1);
    return {
        // The interface: a wood block, a fingernail on a tile, the countdown, the camera's dive.
        effect("buttonclick", 0.7f, {{0, 1, resonance({{880, 0.016}, {1970, 0.007, 0.5f}})}, {0, 0.2f, foley.clack()}}),
        effect("game_handselect", 0.7f, {{0, 1, foley.clack(1.3)}, {0, 0.15f, foley.swish(0.07, 2000, 3500)}}),
        effect("sys_timer", 0.75f, {{0, 1, bell(1175, 0.06)}, {0, 0.3f, foley.clack(1.5)}}),
        effect("eff_zoomin", 0.7f, {{0, 1, foley.swish(0.36, 350, 2800)}, {0.28, 0.3f, bell(1760, 0.12)}}),

        // Discards: laid down, thrown, slapped.
        effect("game_ndrop01", 0.85f, {{0, 1, foley.knock(1.1, 0.6f)}}),
        effect("game_ndrop02", 0.92f, {{0, 1, foley.knock(1, 0.8f)}, {0.065, 0.4f, foley.clack()}}),
        effect("game_ndrop03", 1, {{0, 1, foley.knock(0.85, 1.3f)}, {0, 0.5f, foley.clack(0.95)}}),

        // Draws: a tile joins the row.
        effect("game_handgive01", 0.6f, {{0, 0.25f, foley.swish(0.09, 900, 1800)}, {0.06, 1, foley.clack()}}),
        effect("game_handgive02", 0.6f, {{0, 0.25f, foley.swish(0.1, 1600, 900)}, {0.05, 1, foley.clatter(2, 0.07)}}),
        effect("game_handgive03", 0.6f, {{0, 0.3f, foley.swish(0.12, 700, 1500)}, {0.08, 1, foley.knock(1.4, 0.3f)}}),

        // Melds pushed against the rim.
        effect("game_dropkk", 0.95f, {{0, 1, foley.knock(0.95, 0.9f)}, {0.02, 0.8f, foley.clatter(3, 0.1)}}),
        effect("game_droptpk", 0.95f,
               {{0, 0.3f, foley.swish(0.12, 700, 1400)},
                {0, 0.7f, foley.clatter(3, 0.09, 1.1)},
                {0.1, 1, foley.knock(0.9, 1)}}),

        // Four dealt tiles turn up; the indicator is turned; a whole row is squared and tips over.
        effect("game_paeslide03", 0.7f, {{0, 0.35f, foley.swish(0.2, 800, 2000)}, {0.1, 1, foley.clatter(4, 0.1)}}),
        effect("game_doraopen02", 0.85f, {{0, 0.6f, foley.clack(1.2)}, {0.07, 1, foley.knock(1.2, 0.6f)}}),
        effect("game_handopenyakuman02", 1,
               {{0, 0.5f, foley.clatter(5, 0.05)},
                {0.2, 0.9f, foley.clatter(13, 0.15, 0.9)},
                {0.26, 1, foley.knock(0.8, 1.3f)}}),

        // The table's machinery: the dice cup and the dice play together; the lift sinks, loads and rises.
        effect("game_dice01", 0.4f, {{0, 1, foley.knock(1.6, 0.4f)}, {0.02, 0.6f, foley.motor(1.15, 130)}}),
        effect("game_dice02", 0.85f, {{0, 1, foley.die(1.05, 1.35)}, {0.02, 0.9f, foley.die(1.2, 1.55)}}),
        effect("game_ready01", 0.8f,
               {{0, 0.45f, foley.motor(0.42, 85)},
                {0.36, 0.3f, foley.swish(0.46, 600, 1100)},
                {0.38, 0.55f, foley.clatter(24, 0.42, 0.75)},
                {0.78, 0.5f, foley.motor(0.44, 100)},
                {1.18, 1, foley.knock(0.7, 1.4f)},
                {1.19, 0.5f, foley.clatter(6, 0.08)}}),

        // Exchanged tiles slide across the felt.
        effect("qiehuan", 0.75f,
               {{0, 0.5f, foley.clatter(3, 0.06)},
                {0, 0.7f, foley.swish(0.72, 600, 1900)},
                {0.66, 1, foley.clatter(4, 0.1, 0.9)}}),
    };
}

std::vector<Effect> chimeEffects(const Workshop& workshop) {
    const auto chime = [&](const std::string& name, double tail) {
        return withPeak(playOnce(parseScore(workshop.read("sound/chimes/" + name + ".score")), tail), 1);
    };
    Foley foley(2);
    return {
        effect("sys_start", 1, {{0, 1, chime("opening", 1.4)}, {0.2, 0.25f, foley.swish(0.35, 500, 3000)}}),
        effect("game_agaripae02", 1, {{0, 1, foley.knock(0.7, 1.6f)}, {0.02, 0.7f, chime("win", 1.1)}}),
        effect("kaima", 0.85f, {{0, 0.6f, foley.clack()}, {0, 1, chime("horse", 0.5)}}),
        effect("roulette_tally", 0.8f, {{0, 0.5f, foley.clatter(14, 0.6, 2.1)}, {0, 1, chime("coins", 0.6)}}),
    };
}

} // namespace art::sound
