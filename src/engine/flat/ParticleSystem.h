#pragma once

#include "engine/flat/ParticleRecipe.h"
#include "engine/scene/Node.h"

#include <random>

namespace engine {

/// A 2D emitter described by a property list. It starts at once.
class ParticleSystem : public Node {
public:
    bool init(std::string_view plistPath);

private:
    struct Particle {
        float age;
        float life;
        Vec2 origin;
        Vec2 velocity;
        float startSize;
        float endSize;
        float rotation;
        float spin;
    };

    void update(float seconds) override;
    void draw(Renderer& renderer) override;
    void emit(float age);
    float pick(ParticleRecipe::Range range);

    ParticleRecipe recipe;
    std::vector<Particle> particles;
    /// The fraction of a particle that earlier frames have earned.
    float owed = 0;
    /// Its own, so that effects never disturb the game's random numbers.
    std::minstd_rand random;
};

} // namespace engine
