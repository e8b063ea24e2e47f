#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace engine {

/// A parsed model file. Every index in it has been checked.
struct Model {
    static constexpr int kMaxJoints = 32;
    /// Of a part, so that 16-bit indices reach them all.
    static constexpr std::size_t kMaxVertices = UINT16_MAX;
    static constexpr int kNone = -1;

    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0, 0, 1};
        Vec2 texCoord{0};
        Vec4 color{1};
        Vec4 joints{0};
        Vec4 weights{1, 0, 0, 0};
    };

    struct Look {
        Vec4 color{1};
        /// Null for plain colour.
        TextureRef texture;
        bool blended = false;
        bool doubleSided = false;
        /// The toon program draws what has both of these.
        TextureRef specularTexture;
        TextureRef rampTexture;

        bool isToon() const { return specularTexture && rampTexture; }
    };

    /// Triangles of one look.
    struct Surface {
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        Look look;
        /// The GPU's copy, made when it is first drawn.
        mutable std::optional<Mesh> mesh;
    };

    /// A place in the parent bone's frame.
    struct Stance {
        Vec4 translation{0};
        /// A quaternion, w last.
        Vec4 rotation{0, 0, 0, 1};
        Vec4 scale{1};
    };

    /// A node of the file.
    struct Bone {
        std::string name;
        int parent = kNone;
        Stance rest;
    };

    /// A bone that moves vertices.
    struct Joint {
        int bone;
        Mat4 inverseBind;
    };

    /// A node of the file that has a mesh.
    struct Part {
        int bone;
        std::vector<Surface> surfaces;
        Box bounds;
        /// Empty for a rigid part.
        std::vector<Joint> skin;

        std::size_t vertexCount() const {
            std::size_t count = 0;
            for (const Surface& surface : surfaces)
                count += surface.vertices.size();
            return count;
        }
    };

    /// The keys of one member of one bone's stance.
    struct Channel {
        int bone;
        Vec4 Stance::*member;
        /// Ascending, and not empty.
        std::vector<float> times;
        std::vector<Vec4> values;
    };

    /// Parents come before their children.
    std::vector<Bone> bones;
    std::vector<Part> parts;
    std::vector<Channel> clip;
};

} // namespace engine
