#pragma once

#include "engine/core/Service.h"
#include "engine/render/Program.h"

#include <array>
#include <optional>

namespace engine {

/// The built-in programs that draw a `Sprite3D`, each compiled when it is first needed.
class ModelPrograms : public Service<ModelPrograms> {
public:
    struct Features {
        bool skinned = false;
        bool textured = false;
        /// Ramped light, a highlight and a rim for each pixel, in place of diffuse light for each vertex.
        bool toon = false;
    };

    const Program& find(Features features);

private:
    /// By their features, one bit each.
    std::array<std::optional<Program>, 8> programs;
};

} // namespace engine
