/*
 * Turns the JSON text of a particle script into checked emitters. For each entry of its `emitters`
 * list, parseEmitter overwrites the defaults of a ParticleEmitter with the fields given, then
 * tests what the particle system relies on. The work runs inside parseAsset, so a script with one
 * bad emitter yields none at all.
 */
#include "engine/space/ParticleScript.h"

#include "engine/asset/Json.h"

namespace engine {

namespace {

using json::member;

constexpr float kMostParticles = 10000;

/// A list of as many numbers as the vector has, or one number for them all.
template <class Vector>
Vector vectorOf(const json::Value& value) {
    // A single number fills every component, so a `size` of 2 becomes the range 2 to 2, with no
    // spread.
    if (!value.IsArray())
        return Vector{json::number(value)};
    Vector vector{0};
    demand(value.Size() == unsigned(vector.length()), "a list has the wrong length");
    for (int i = 0; i < vector.length(); ++i)
        vector[i] = json::number(value[i]);
    return vector;
}

ParticleEmitter parseEmitter(const json::Value& source, std::string_view path) {
    const auto read = [&]<class T>(const char* name, T& field) {
        const json::Value& value = member(source, name);
        // A null keeps the default that the field already holds.
        if (value.IsNull())
            return;
        if constexpr (std::is_same_v<T, float>)
            field = json::number(value);
        else
            field = vectorOf<T>(value);
    };

    ParticleEmitter emitter{.image = demandImage(path, json::text(member(source, "image"))),
                            .blend = json::blend(member(source, "blend"))};
    float burst = 0;
    read("burst", burst);
    read("rate", emitter.rate);
    read("duration", emitter.duration);
    read("life", emitter.life);
    read("area", emitter.area);
    read("velocity", emitter.velocity);
    read("scatter", emitter.scatter);
    read("gravity", emitter.gravity);
    read("drag", emitter.drag);
    read("size", emitter.size);
    read("growth", emitter.growth);
    read("stretch", emitter.stretch);
    read("angle", emitter.angle);
    read("spin", emitter.spin);
    for (const json::Value& color : json::list(member(source, "colors")))
        emitter.colors.push_back(vectorOf<Vec4>(color));

    // The particle system's colorAt indexes this list without a test for emptiness.
    demand(!emitter.colors.empty(), "an emitter has no colours");
    // Drawing divides a particle's age by its life, so zero must not get through.
    demand(emitter.life.x > 0 && emitter.life.x <= emitter.life.y, "a life is not positive and in order");
    // The product is the number alive in a steady stream: a rate of 5000 with lives up to 3
    // seconds makes 15000 and is refused. The bounds also keep the cast of `burst` to int in
    // range.
    for (const float amount : {burst, emitter.rate, emitter.rate * emitter.life.y})
        demand(amount >= 0 && amount <= kMostParticles, "an emitter has too many particles, or fewer than none");
    emitter.burst = int(burst);
    return emitter;
}

} // namespace

std::vector<ParticleEmitter> loadParticleScript(std::string_view path) {
    return parseAsset(path, [&](const std::string& text) {
        const rapidjson::Document script = json::parse(text);
        std::vector<ParticleEmitter> emitters;
        for (const json::Value& emitter : json::list(member(script, "emitters")))
            emitters.push_back(parseEmitter(emitter, path));
        return emitters;
    });
}

} // namespace engine
