#pragma once

#include "core/Recipe.h"
#include "models/Mesh.h"

#include <glm/gtc/quaternion.hpp>

namespace art {

using glm::quat;

/// Textures are files beside the model; an empty name means none.
struct Material {
    std::string texture;
    bool blended = false;
    /// With these two, the toon program draws the surface.
    std::string specularTexture;
    std::string rampTexture;
};

struct Surface {
    Mesh mesh;
    Material material;
};

/// A mesh node of the scene.
struct Piece {
    std::string name;
    std::vector<Surface> surfaces;
};

struct Transform {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
    vec3 scale{1};

    mat4 matrix() const;
};

/// A node that the clip moves. It is listed after its parent.
struct Bone {
    std::string name;
    int parent = -1;
    Transform rest;
    /// Its place beneath the parent in every frame of the clip.
    std::vector<Transform> frames;
};

struct Model {
    std::vector<Piece> pieces;
    std::vector<Bone> bones;
    /// How many of the first bones bend the meshes.
    size_t jointCount = 0;
};

/// Writes glTF to a path below the table's folder: binary for ".c3b", text for ".c3t".
void writeModel(Workshop& workshop, const std::string& path, const Model& model);
/// Writes a model of one surface.
void writeModel(Workshop& workshop, const std::string& path, const Mesh& mesh, const Material& material);

/// The folder of everything on the table ("zuoz" is short for zhuozi, table).
inline const std::string kDeskDir = "game_common/Mah/zuoz/";

} // namespace art
