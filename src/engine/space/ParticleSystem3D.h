#pragma once

#include "engine/scene/Node.h"
#include "engine/space/ParticleScript.h"

#include <random>

namespace engine {

/// Billboards sent out by a particle script. It starts stopped.
class ParticleSystem3D : public Node {
public:
    /// A script that is missing or malformed is reported, and leaves the system empty.
    bool init(std::string_view scriptPath);

    /// Starts from the beginning.
    void start();
    /// Takes the living particles away too.
    void stop();

private:
    struct Particle {
        float age = 0;
        float life;
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
    };
    struct Stream {
        ParticleEmitter emitter;
        std::vector<Particle> particles;
        /// The fraction of a particle that earlier frames have earned.
        float owed = 0;
    };

    void update(float seconds) override;
    void draw(Renderer& renderer) override;
    void advance(Stream& stream, float seconds);
    void emit(Stream& stream);
    float pick(ParticleEmitter::Range range);
    Vec3 pickWithin(Vec3 reach);

    std::vector<Stream> streams;
    bool playing = false;
    float elapsed = 0;
    /// Its own, so that effects never disturb the game's random numbers.
    std::minstd_rand random;
};

} // namespace engine
