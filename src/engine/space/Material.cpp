/*
 * Builds a material from a JSON file that names its shaders, defines and textures, and binds it
 * for drawing. `load` makes the program first, then adds the images to the finished object. `use`
 * has to come before a caller sets further uniforms, since it makes the program current.
 */
#include "engine/space/Material.h"

#include "engine/asset/Json.h"
#include "engine/space/Lighting.h"

#include <algorithm>

namespace engine {

namespace {

using json::member;

/// The fewest texture units that a device may have.
constexpr std::size_t kMostTextures = 16;

// The name is resolved against the folder of the material file. The lighting text goes in front,
// so a shader can call `diffuseAt` without declaring it.
std::string readShader(std::string_view materialPath, const json::Value& name) {
    const auto source =
        Files::get().read(std::filesystem::path(materialPath).replace_filename(json::text(name)).string());
    demand(source.has_value(), "one of its shaders cannot be read");
    return std::string(Lighting::kShaderSource) + *source;
}

} // namespace

Material::Material(Program program, std::vector<std::string> defines)
    : program(std::move(program)), defines(std::move(defines)) {}

std::optional<Material> Material::load(std::string_view path, const std::vector<std::string>& defines) {
    return parseAsset(path, [&](const std::string& text) {
        const rapidjson::Document file = json::parse(text);
        std::vector<std::string> allDefines = defines;
        if (const json::Value& own = member(file, "defines"); !own.IsNull())
            for (const json::Value& define : json::list(own))
                allDefines.emplace_back(json::text(define));

        Program program(readShader(path, member(file, "vertexShader")),
                        readShader(path, member(file, "fragmentShader")), allDefines);
        // The defines are moved only now, after the program has been built from them.
        Material material(std::move(program), std::move(allDefines));
        material.decal = member(file, "decal").IsTrue();
        for (const auto& texture : json::members(member(file, "textures")))
            material.textures[texture.name.GetString()] = demandImage(path, json::text(texture.value));
        demand(material.textures.size() <= kMostTextures, "it has too many textures");
        return std::optional(std::move(material));
    });
}

// Compares the whole text, so a define with a value, such as "SIZE 4", is not found as "SIZE".
bool Material::isCompiledWith(std::string_view define) const {
    return std::ranges::find(defines, define) != defines.end();
}

const Program& Material::use() const {
    program.use();
    // Units count up from 0 in the order of the sampler names, as the map sorts them.
    for (int unit = 0; const auto& [sampler, texture] : textures)
        program.set(sampler, *texture, unit++);
    return program;
}

} // namespace engine
