/*
 * Reads a property list into a ready ParticleRecipe. Fields are looked up by key: an absent
 * number, range or colour takes a default, while one that is present but unreadable fails the
 * whole load. The parsing itself is done in number, and range and color build on it.
 */
#include "engine/flat/ParticleRecipe.h"

#include "engine/flat/PropertyList.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kDefaultRate = 10;
constexpr float kDefaultSize = 16;

// The text must begin with a finite number; an empty element, nan or inf is refused, while text
// after the number is ignored.
float number(pugi::xml_node value, float fallback = 0) {
    if (!value)
        return fallback;
    char* end = nullptr;
    const float parsed = std::strtof(value.child_value(), &end);
    demand(end != value.child_value() && std::isfinite(parsed), "a value is no number");
    return parsed;
}

std::vector<float> numbers(pugi::xml_node array, std::size_t count) {
    std::vector<float> values;
    for (const pugi::xml_node element : array)
        values.push_back(number(element));
    demand(values.size() == count, "an array has the wrong length");
    return values;
}

// A plain number gives a range with equal ends, and so does the fallback, since an absent node has
// no name. An array must hold exactly two.
ParticleRecipe::Range range(pugi::xml_node value, float fallback = 0) {
    if (value.name() != std::string_view("array"))
        return {number(value, fallback), number(value, fallback)};
    const std::vector<float> ends = numbers(value, 2);
    return {ends[0], ends[1]};
}

Vec4 color(pugi::xml_node value, Vec4 fallback) {
    if (!value)
        return fallback;
    const std::vector<float> channels = numbers(value, 4);
    return Vec4{channels[0], channels[1], channels[2], channels[3]} / static_cast<float>(kOpaque);
}

} // namespace

ParticleRecipe ParticleRecipe::load(std::string_view plistPath) {
    return parseAsset(plistPath, [&](const std::string& xml) {
        const PropertyList list(xml);
        // Read first because it also stands in for an absent end colour.
        const Vec4 startColor = color(list["startColor"], Vec4{1});
        // A negative rate becomes 0. An absent endSize stays empty rather than taking a default
        // range, so that each particle can keep the start size it drew.
        return ParticleRecipe{
            .texture = demandImage(plistPath, list["textureFileName"].child_value()),
            .blend = list["blend"].child_value() == std::string_view("additive") ? kAdditive : kPremultiplied,
            .rate = std::max(number(list["rate"], kDefaultRate), 0.0f),
            .life = range(list["life"], 1),
            .x = range(list["x"]),
            .y = range(list["y"]),
            .angle = range(list["angle"]),
            .radius = range(list["radius"]),
            .speed = range(list["speed"]),
            .gravity = {number(list["gravityX"]), number(list["gravityY"])},
            .startSize = range(list["startSize"], kDefaultSize),
            .endSize = list["endSize"] ? std::optional(range(list["endSize"])) : std::nullopt,
            .rotation = range(list["rotation"]),
            .spin = range(list["spin"]),
            .startColor = startColor,
            .endColor = color(list["endColor"], startColor),
            .fadeIn = number(list["fadeIn"]),
        };
    });
}

} // namespace engine
