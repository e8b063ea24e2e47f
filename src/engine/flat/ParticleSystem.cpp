/*
 * Emits particles at the recipe's rate and draws each as a quad of its own. The random choices are
 * made once, at birth; from then on update only advances the age, and draw works out place, size,
 * turn and colour from it. A particle's path therefore does not depend on the frame rate.
 */
#include "engine/flat/ParticleSystem.h"

#include "engine/core/Geometry.h"
#include "engine/flat/Painting.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

namespace {
constexpr std::size_t kMostParticles = 1000;
}

bool ParticleSystem::init(std::string_view plistPath) {
    recipe = ParticleRecipe::load(plistPath);
    particles.reserve(kMostParticles);
    return true;
}

float ParticleSystem::pick(ParticleRecipe::Range range) {
    return std::lerp(range.low, range.high, std::uniform_real_distribution<float>()(random));
}

void ParticleSystem::emit(float age) {
    const float angle = glm::radians(pick(recipe.angle));
    const Vec2 heading{std::cos(angle), std::sin(angle)};
    const Vec2 place{pick(recipe.x), pick(recipe.y)};
    const float startSize = pick(recipe.startSize);
    particles.push_back({.age = age,
                         .life = pick(recipe.life),
                         .origin = place + heading * pick(recipe.radius),
                         .velocity = heading * pick(recipe.speed),
                         .startSize = startSize,
                         .endSize = recipe.endSize ? pick(*recipe.endSize) : startSize,
                         .rotation = pick(recipe.rotation),
                         .spin = pick(recipe.spin)});
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles)
        particle.age += seconds;
    // At the limit the debt is cut to the free places, so none piles up to burst out later. A rate
    // of 0 never earns a particle, which keeps the division below from meeting it.
    owed = std::min<float>(owed + recipe.rate * seconds, kMostParticles - particles.size());
    while (owed >= 1) {
        // What is left tells how long ago the particle was due: at rate 10, 0.25 seconds earn 2.5,
        // giving ages of 0.15 and 0.05 and leaving 0.5.
        owed -= 1;
        emit(owed / recipe.rate);
    }
    // Comes after emission, so a newcomer already past its life goes too and draw never divides by
    // a life of 0.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Renderer& renderer) {
    for (const Particle& particle : particles) {
        const float age = particle.age;
        const float progress = age / particle.life;
        const Vec4 color = glm::mix(recipe.startColor, recipe.endColor, progress);
        // With fadeIn at 0 the test fails, so nothing is divided by it.
        const float opacity = color.a * (progress < recipe.fadeIn ? progress / recipe.fadeIn : 1);
        const float width = std::lerp(particle.startSize, particle.endSize, progress);
        const float height = width * recipe.texture->getSize().height / recipe.texture->getSize().width;

        Mat4 placement = rotationMatrix({0, 0, particle.rotation + particle.spin * age});
        placement[3] = {particle.origin + (particle.velocity + recipe.gravity * age / 2.0f) * age, 0, 1};
        const Quad quad{.area = {-width / 2, -height / 2, width, height},
                        .color = Vec4{Vec3{color}, 1} * opacity * tintOf(*this)};
        renderer.drawQuads(*recipe.texture, recipe.blend, getWorldTransform() * placement, {&quad, 1});
    }
}

} // namespace engine
