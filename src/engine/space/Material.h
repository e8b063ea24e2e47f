#pragma once

#include "engine/render/Program.h"
#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace engine {

/// A program from shader files, with its textures.
class Material {
public:
    /// Nothing, and reported, when the file or what it names is missing or malformed. `defines` add to the file's own.
    static std::optional<Material> load(std::string_view path, const std::vector<std::string>& defines = {});

    bool isCompiledWith(std::string_view define) const;
    /// Whether it is blended over the surface that it lies on, as a shadow is.
    bool isDecal() const { return decal; }
    /// Makes its program the one in use, and binds its textures.
    const Program& use() const;

private:
    Material(Program program, std::vector<std::string> defines);

    Program program;
    std::vector<std::string> defines;
    /// By sampler.
    std::map<std::string, TextureRef> textures;
    bool decal = false;
};

} // namespace engine
