/*
 * Composes the shaders that draw models and compiles one program for each combination of features
 * on first demand. `find` turns the features into an index, and `compile` turns them into defines
 * and joins the pieces of GLSL behind the lighting text. Plain looks are lit at the vertices, toon
 * looks at each fragment. Both put out colours already multiplied by alpha.
 */
#include "engine/space/ModelPrograms.h"

#include "engine/space/Lighting.h"
#include "engine/space/Model.h"

#include <fmt/core.h>

namespace engine {

namespace {

// Skinning blends four joint matrices by weight before the model transform is applied. `u_solid`
// lifts the look's own alpha to 1 before `u_color` comes in, so a solid look of alpha 0.3 can
// still fade: with a `u_color` alpha of 0.5 it ends at 0.5. The toon variant leaves light and
// `u_color` to its fragment shader.
constexpr std::string_view kVertexShader = R"(
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_joints[MAX_JOINTS];
uniform vec4 u_baseColor;
uniform vec4 u_color;
// 1 for a look that is not blended, whose own alpha counts for nothing.
uniform float u_solid;
in vec3 a_position;
in vec3 a_normal;
in vec2 a_texCoord;
in vec4 a_color;
in vec4 a_joints;
in vec4 a_weights;
// One program may lay down the depth that another is tested against.
invariant gl_Position;
out vec2 v_texCoord;
out vec4 v_color;
#ifdef TOON
out vec3 v_normal;
out vec3 v_position;
#endif

void main() {
    vec4 position = vec4(a_position, 1.0);
    vec3 normal = a_normal;
#ifdef SKINNED
    ivec4 joints = ivec4(a_joints);
    mat4x3 skin = mat4x3(u_joints[joints.x]) * a_weights.x + mat4x3(u_joints[joints.y]) * a_weights.y +
                  mat4x3(u_joints[joints.z]) * a_weights.z + mat4x3(u_joints[joints.w]) * a_weights.w;
    position.xyz = skin * position;
    normal = mat3(skin) * normal;
#endif
    position = u_model * position;
    normal = normalize(u_normalMatrix * normal);
    gl_Position = u_viewProjection * position;
    v_texCoord = a_texCoord;

    vec4 color = a_color * u_baseColor;
    color.a = max(color.a, u_solid);
#ifdef TOON
    v_normal = normal;
    v_position = position.xyz;
    v_color = color;
#else
    color *= u_color;
    v_color = vec4(color.rgb * diffuseAt(position.xyz, normal) * color.a, color.a);
#endif
})";

// Shared by both fragment shaders. Without a texture the texel is white, so the product with
// `v_color` is the colour alone.
constexpr std::string_view kTexel = R"(
uniform sampler2D u_texture;
uniform float u_solid;
in vec2 v_texCoord;
in vec4 v_color;
out vec4 fragColor;

// The table is seen at a slant, where the usual mipmap level is a blur.
const float kSharpness = -0.45;

vec4 texel() {
#ifdef TEXTURED
    vec4 color = texture(u_texture, v_texCoord, kSharpness);
    return vec4(color.rgb, max(color.a, u_solid));
#else
    return vec4(1.0);
#endif
}
)";

constexpr std::string_view kPlainShader = R"(
void main() {
    fragColor = texel() * v_color;
})";

// Only directional lights are shaded; others add nothing here. `level` runs from 0.45 on the side
// turned away to 0.95 facing the light, and `settings.g` blends from that grey to the ramp's
// colour. The settings are read at mipmap level 0, as smaller levels would mix neighbouring
// texels. Colour is capped at 1 before alpha is multiplied in, so it cannot exceed the alpha.
constexpr std::string_view kToonShader = R"(
uniform sampler2D u_specularTex;
uniform sampler2D u_rampTex;
uniform vec4 u_color;
uniform vec3 u_viewPos;
uniform float u_lightScale;
in vec3 v_normal;
in vec3 v_position;

// `pow` is undefined at 0.
float power(float base, float exponent) {
    return pow(max(base, 1e-6), exponent);
}

// What one directional light makes of a colour. Three texels of the specular texture hold the settings.
vec3 shade(vec3 albedo, vec3 toLight) {
    vec3 rimColor = textureLod(u_specularTex, vec2(0.1, 0.1), 0.0).rgb / (u_lightScale + 0.01);
    vec4 settings = textureLod(u_specularTex, vec2(0.1, 0.9), 0.0);
    float rimNarrowness = textureLod(u_specularTex, vec2(0.9, 0.9), 0.0).r * 8.0 * u_lightScale;

    vec3 normal = normalize(v_normal);
    vec3 toEye = normalize(u_viewPos - v_position);
    float level = max(dot(normal, toLight), 0.0) * 0.5 + 0.45;
    vec3 diffuse = mix(vec3(level), textureLod(u_rampTex, vec2(level, 0.5), 0.0).rgb, settings.g);
    float specular = power(dot(normal, normalize(toLight + toEye)), settings.b * 50.0) * settings.r;
    float rim = power(1.0 - max(dot(normal, toEye), 0.0), rimNarrowness) * settings.a;
    return albedo * diffuse + rimColor * rim + specular;
}

void main() {
    vec4 base = texel();
    vec3 albedo = base.rgb * v_color.rgb;
    vec3 color = u_ambientColor * albedo;
    for (int light = 0; light < u_lightCount; ++light)
        if (isDirectional(light))
            color += shade(albedo, -u_lightDirections[light]) * u_lightColors[light];
    fragColor = vec4(min(color * u_color.rgb, 1.0), base.a) * v_color.a * u_color.a;
})";

Program compile(ModelPrograms::Features features) {
    // The shader's joint array gets its size from the same constant that limits a skin in the
    // reader, so a checked joint index stays inside it.
    std::vector<std::string> defines{fmt::format("MAX_JOINTS {}", Model::kMaxJoints)};
    for (const auto& [wanted, define] :
         {std::pair(features.skinned, "SKINNED"), {features.textured, "TEXTURED"}, {features.toon, "TOON"}})
        if (wanted)
            defines.emplace_back(define);
    // GLSL needs a function declared before its use, so the lighting text comes first, and `texel`
    // before the `main` that calls it.
    return {fmt::format("{}{}", Lighting::kShaderSource, kVertexShader),
            fmt::format("{}{}{}", Lighting::kShaderSource, kTexel, features.toon ? kToonShader : kPlainShader),
            defines};
}

} // namespace

const Program& ModelPrograms::find(Features features) {
    // Each feature is one bit, which gives an index from 0 to 7: skinned and toon without a
    // texture is 4 + 1 = 5.
    std::optional<Program>& program = programs[features.skinned << 2 | features.textured << 1 | features.toon];
    if (!program)
        program = compile(features);
    return *program;
}

} // namespace engine
