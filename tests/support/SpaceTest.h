#pragma once

#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "support/GlTest.h"

#include <glm/geometric.hpp>

namespace engine {

/// A camera that looks down the z axis and shows a world unit as a pixel, and small models to put before it.
class SpaceTest : public GlTest {
protected:
    static constexpr unsigned kSeen = CameraFlag::kUser1;
    /// Pieces of `kSquare` and what takes their place.
    using Edits = std::vector<std::pair<std::string, std::string>>;

    SpaceTest() { addCamera(kSeen); }

    Placed<Camera> addCamera(unsigned flag) {
        return scene().add(create<Camera>(flag, Camera::Orthographic{{kWidth, kHeight}, 1, 1000})).at(0, 0, 500);
    }

    Placed<Light> addLight(const Light::Settings& settings) { return scene().add(create<Light>(settings)); }

    /// Writes the square with some changes, and answers its path.
    std::string writeModel(const Edits& edits = {}) {
        std::string text(kSquare);
        for (const auto& [piece, replacement] : edits)
            text.replace(text.find(piece), piece.size(), replacement);
        writeFile("square.bin", {reinterpret_cast<const char*>(kNumbers), sizeof kNumbers});
        return writeFile(std::to_string(++modelsWritten) + ".c3t", text);
    }

    /// The edits for a square of that material.
    static Edits madeOf(const std::string& material) { return {{R"("name": "plain")", material}}; }

    static Color grey(std::uint8_t level) { return {level, level, level}; }

private:
    // clang-format off
    static constexpr float kNumbers[] = {
        -50, -50, 0,   50, -50, 0,   50, 50, 0,   -50, 50, 0,   // 0: corners
        -50, -50, 9,   50, -50, 9,   50, 50, 9,   -50, 50, 9,   // 1: the same, nearer
        0, 1,   1, 1,   1, 0,   0, 0,                           // 2: texture coordinates
        0, 1, 2,   0, 2, 3,                                     // 3: triangles
        0, 0, 0, 0,   1, 0, 0, 0,   1, 0, 0, 0,   0, 0, 0, 0,   // 4: joints; the right edge has the second
        0, 1,                                                   // 5: key times
        0, 0, 0,   300, 0, 0,                                   // 6: translations
        0, 0, 0, 1,   0, 0, 1, 0,                               // 7: rotations, by half a turn about z
    };
    // clang-format on

    /// A white square of 100 units that faces +z. Its clip slides one bone and turns another.
    static constexpr std::string_view kSquare = R"({
        "asset": {"version": "2.0"},
        "scenes": [{"nodes": [0, 1, 2]}],
        "nodes": [{"name": "square", "mesh": 0}, {"name": "still"}, {"name": "slider", "children": [3]},
                  {"name": "turner", "translation": [0, 20, 0]}],
        "skins": [{"joints": [1, 2]}],
        "meshes": [{"primitives": [
            {"attributes": {"POSITION": 0, "TEXCOORD_0": 2, "JOINTS_0": 4}, "indices": 3, "material": 0}]}],
        "materials": [{"name": "plain"}],
        "images": [], "textures": [{"source": 0}, {"source": 1}],
        "animations": [{"samplers": [{"input": 5, "output": 6}, {"input": 5, "output": 7}],
                        "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}},
                                     {"sampler": 1, "target": {"node": 3, "path": "rotation"}}]}],
        "buffers": [{"uri": "square.bin", "byteLength": 280}],
        "bufferViews": [{"buffer": 0, "byteLength": 280}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "byteOffset": 0, "count": 4, "type": "VEC3"},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 48, "count": 4, "type": "VEC3"},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 96, "count": 4, "type": "VEC2"},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 128, "count": 6, "type": "SCALAR"},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 152, "count": 4, "type": "VEC4"},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 216, "count": 2, "type": "SCALAR"},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 224, "count": 2, "type": "VEC3"},
            {"bufferView": 0, "componentType": 5126, "byteOffset": 248, "count": 2, "type": "VEC4"}]})";

    int modelsWritten = 0;
};

MATCHER_P2(IsNear, wanted, tolerance, "") {
    for (int axis = 0; axis < arg.length(); ++axis)
        *result_listener << arg[axis] << ' ';
    return glm::distance(arg, wanted) <= tolerance;
}

} // namespace engine
