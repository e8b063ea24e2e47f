/*
 * Simulates the particles of each stream and draws each one as a quad that faces the camera. init
 * builds one stream for each emitter of the script, start emits the bursts, and update then ages,
 * moves, removes and adds particles until stop clears them. Positions stay in the node's frame
 * until draw, so living particles move with the node. The reserved capacity of a stream's vector
 * doubles as its limit.
 */
#include "engine/space/ParticleSystem3D.h"

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/space/Lighting.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {

Vec4 colorAt(const std::vector<Vec4>& colors, float progress) {
    const float place = progress * (colors.size() - 1);
    const std::size_t before = place;
    return glm::mix(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - before);
}

} // namespace

bool ParticleSystem3D::init(std::string_view scriptPath) {
    for (ParticleEmitter& emitter : loadParticleScript(scriptPath)) {
        Stream& stream = streams.emplace_back(Stream{std::move(emitter)});
        stream.particles.reserve(stream.emitter.capacity());
    }
    return true;
}

void ParticleSystem3D::start() {
    stop();
    playing = true;
    for (Stream& stream : streams)
        for (int i = 0; i < stream.emitter.burst; ++i)
            emit(stream);
}

void ParticleSystem3D::stop() {
    playing = false;
    elapsed = 0;
    for (Stream& stream : streams) {
        stream.particles.clear();
        stream.owed = 0;
    }
}

float ParticleSystem3D::pick(ParticleEmitter::Range range) {
    return std::lerp(range.x, range.y, std::uniform_real_distribution<float>()(random));
}

Vec3 ParticleSystem3D::pickWithin(Vec3 reach) {
    return reach * Vec3{pick({-1, 1}), pick({-1, 1}), pick({-1, 1})};
}

void ParticleSystem3D::emit(Stream& stream) {
    const ParticleEmitter& emitter = stream.emitter;
    // A long frame earns more than there is room for.
    if (stream.particles.size() == stream.particles.capacity())
        return;
    stream.particles.push_back({.life = pick(emitter.life),
                                .position = pickWithin(emitter.area),
                                .velocity = emitter.velocity + pickWithin(emitter.scatter),
                                .size = pick(emitter.size),
                                .angle = pick(emitter.angle),
                                .spin = pick(emitter.spin)});
}

void ParticleSystem3D::update(float seconds) {
    if (!playing)
        return;
    for (Stream& stream : streams)
        advance(stream, seconds);
    // Added after the streams have advanced, because advance takes `elapsed` as the time at which
    // the frame began.
    elapsed += seconds;
}

void ParticleSystem3D::advance(Stream& stream, float seconds) {
    const ParticleEmitter& emitter = stream.emitter;
    // Exponential, so that the drag over a second does not depend on how it is cut into frames.
    const float kept = std::exp(-emitter.drag * seconds);
    for (Particle& particle : stream.particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + emitter.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Removal comes before emission to free room for new particles, which start at age 0 and first
    // move in the next update.
    std::erase_if(stream.particles, [](const Particle& particle) { return !(particle.age < particle.life); });

    // Only the part of the frame before the duration ends earns particles: with a duration of 1,
    // 0.95 elapsed and a frame of 0.1, that is 0.05 seconds. Once the duration has passed, the
    // clamp gives 0.
    const float emitting = emitter.duration > 0 ? std::clamp(emitter.duration - elapsed, 0.0f, seconds) : seconds;
    for (stream.owed += emitter.rate * emitting; stream.owed >= 1; --stream.owed)
        emit(stream);
}

void ParticleSystem3D::draw(Renderer& renderer) {
    const View& view = renderer.getView();
    const Order order{Stage::Blended, view.depthOf(getWorldPosition())};
    const Vec4 tint{toVector(getColor()), float(getDisplayedOpacity()) / kOpaque};
    // The length of the world x axis stands for the whole scale, so an uneven scale does not
    // distort the quads.
    const float scale = glm::length(Vec3{getWorldTransform()[0]});
    // The camera's x and y axes are brought to unit length, so that a scale in its pose leaves the
    // size of the quads alone.
    const Mat4 facing{glm::normalize(view.pose[0]), glm::normalize(view.pose[1]), view.pose[2], Vec4{0, 0, 0, 1}};

    for (const auto& [emitter, particles, owed] : streams)
        for (const Particle& particle : particles) {
            const float progress = particle.age / particle.life;
            const float width = scale * particle.size * std::lerp(1.0f, emitter.growth, progress);
            const float height = width * emitter.stretch;
            const Vec4 color = colorAt(emitter.colors, progress) * tint;
            // The colour is premultiplied here, because scripts give straight alpha.
            const Quad quad{.area = {-width / 2, -height / 2, width, height},
                            .color = {Vec3{color} * color.a, color.a}};

            Mat4 transform = facing * rotationMatrix({0, 0, particle.angle});
            transform[3] = Vec4{toWorld(particle.position), 1};
            renderer.drawQuads(*emitter.image, emitter.blend, transform, {&quad, 1}, order);
        }
}

} // namespace engine
