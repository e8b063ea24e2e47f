/*
 * Chooses the lights that reach one object and hands them to a program as uniforms. The
 * constructor filters the scene's lights, `add` writes one slot across the parallel arrays, and
 * `apply` uploads them under the names that the GLSL text declares. Shaders get that text as a
 * prefix, so the names and the array size have to agree on both sides.
 */
#include "engine/space/Lighting.h"

#include "engine/render/Program.h"
#include "engine/scene/Scene.h"
#include "engine/space/Light.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace engine {

// `kMaxLights` has to equal `kCapacity`, 3 kinds of 2 lights. A point light fades with the square
// of the distance: at half its range it keeps 1 - 0.25 = 0.75 of its colour, and at the full range
// nothing.
const std::string_view Lighting::kShaderSource = R"(
const int kMaxLights = 6;
uniform vec3 u_ambientColor;
uniform highp int u_lightCount;
uniform vec3 u_lightColors[kMaxLights];
uniform vec3 u_lightDirections[kMaxLights];
uniform vec3 u_lightPositions[kMaxLights];
uniform vec3 u_lightReaches[kMaxLights];

struct Beam {
    vec3 toLight;
    vec3 color;
};

bool isDirectional(int light) {
    return u_lightReaches[light].x == 0.0;
}

Beam beamAt(int light, vec3 position) {
    if (isDirectional(light))
        return Beam(-u_lightDirections[light], u_lightColors[light]);
    vec3 reach = u_lightReaches[light];
    vec3 offset = (u_lightPositions[light] - position) * reach.x;
    vec3 toLight = normalize(offset);
    float inRange = max(1.0 - dot(offset, offset), 0.0);
    float inCone = smoothstep(reach.y, reach.z, dot(-toLight, u_lightDirections[light]));
    return Beam(toLight, u_lightColors[light] * inRange * inCone);
}

vec3 diffuseAt(vec3 position, vec3 normal) {
    vec3 sum = u_ambientColor;
    for (int light = 0; light < u_lightCount; ++light) {
        Beam beam = beamAt(light, position);
        sum += beam.color * max(dot(normal, beam.toLight), 0.0);
    }
    return sum;
}
#line 1
)";

namespace {

/// Cosines that every direction passes.
constexpr Vec2 kNoCone{-3, -2};
/// A cone's edge needs some width to be blended across.
constexpr float kSharpestEdge = 1e-4f;

Vec3 colorOf(const Light& light) {
    return toVector(light.getColor()) * light.getSettings().intensity;
}

Vec3 reachOf(const Light::Settings& settings) {
    // The zero is what `isDirectional` tests for in the shader.
    if (settings.kind == Light::Kind::Directional)
        return Vec3{0};
    const float outer = std::cos(glm::radians(settings.outerAngle));
    // The wider angle has the smaller cosine, so outer comes first. `smoothstep` is undefined when
    // its edges meet, so equal angles of 60 degrees become 0.5 and 0.5001.
    const float inner = std::max(std::cos(glm::radians(settings.innerAngle)), outer + kSharpestEdge);
    return {1 / settings.range, settings.kind == Light::Kind::Spot ? Vec2{outer, inner} : kNoCone};
}

} // namespace

Lighting::Lighting(const Scene& scene, unsigned mask, LightKinds kinds) {
    // By `Light::Kind`.
    std::array room{0, kinds.directional * kLightsOfEachKind, kinds.point * kLightsOfEachKind,
                    kinds.spot * kLightsOfEachKind};
    for (const Light* light : scene.lights) {
        const Light::Settings& settings = light->getSettings();
        if (!light->isEnabled() || !(settings.flag & mask))
            continue;
        // Set before the quota is checked, so a light that finds no room still keeps the ambient
        // from turning white.
        lit = true;
        // Within a kind, the first lights in the scene's order take the room. The range is tested
        // before the room is used up, and it keeps `reachOf` from dividing by 0.
        if (settings.kind == Light::Kind::Ambient)
            ambient += colorOf(*light);
        else if ((settings.kind == Light::Kind::Directional || settings.range > 0) && room[int(settings.kind)]-- > 0)
            add(*light);
    }
    if (!lit)
        ambient = Vec3{1};
}

void Lighting::add(const Light& light) {
    colors[count] = colorOf(light);
    directions[count] = -glm::normalize(Vec3{light.getWorldTransform()[2]});
    positions[count] = light.getWorldPosition();
    reaches[count] = reachOf(light.getSettings());
    ++count;
}

void Lighting::apply(const Program& program) const {
    program.set("u_ambientColor", ambient);
    program.set("u_lightCount", count);
    program.set("u_lightColors", colors);
    program.set("u_lightDirections", directions);
    program.set("u_lightPositions", positions);
    program.set("u_lightReaches", reaches);
}

// The cross products are the inverse transpose times the determinant, so nothing is divided. A
// scale of (2, 1, 1) gives (1, 2, 2), which is twice (0.5, 1, 1). A mirroring transform has a
// negative determinant, whose sign has to be undone. The result is not of unit scale, so normals
// need normalizing afterwards.
glm::mat3 normalMatrix(const Mat4& transform) {
    const Vec3 x = transform[0];
    const Vec3 y = transform[1];
    const Vec3 z = transform[2];
    const glm::mat3 cofactors{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
    const bool mirrored = glm::dot(x, cofactors[0]) < 0;
    return mirrored ? -cofactors : cofactors;
}

} // namespace engine
