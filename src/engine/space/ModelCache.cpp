/*
 * Turns glTF files into `Model`s and keeps the outcome by path. `ModelReader` first flattens the
 * node tree into bones, because parts, skins and clips refer to nodes by index and need the bone
 * that each became. It then reads a part for each bone with a mesh, and last the first animation.
 * Every reference goes through `itemAt` or a `demand`, so a malformed file throws before a model
 * is handed out.
 */
#include "engine/space/ModelCache.h"

#include "engine/space/GltfFile.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

/// The numbers that a file gives, over the default that it may leave them at.
Vec4 vectorOf(const std::vector<double>& numbers, Vec4 vector) {
    // Stops at the shorter of the two: a translation of three numbers leaves w at its default, and
    // an empty list leaves the whole default.
    for (int i = 0; i < std::min<int>(numbers.size(), vector.length()); ++i)
        vector[i] = float(numbers[i]);
    return vector;
}

// Takes the lengths of the axes as the scale, and what is left as the rotation. A mirroring matrix
// has no quaternion, so all three scales turn negative: for an x axis of -1, the scale is (-1, -1,
// -1) and the rest is a half turn about x. Together they give the same matrix again.
Model::Stance stanceOf(const Mat4& matrix) {
    const glm::mat3 axes{matrix};
    const Vec3 scale = Vec3{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])} *
                       (glm::determinant(axes) < 0 ? -1.0f : 1.0f);
    const glm::quat turn = glm::quat_cast(glm::mat3{axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z});
    return {matrix[3], {turn.x, turn.y, turn.z, turn.w}, {scale, 1}};
}

Model::Stance stanceOf(const tinygltf::Node& node) {
    // A matrix of 16 numbers takes the place of the three separate members.
    if (node.matrix.size() == sizeof(Mat4) / sizeof(float))
        return stanceOf(Mat4{glm::make_mat4(node.matrix.data())});
    const Model::Stance plain;
    return {vectorOf(node.translation, plain.translation), vectorOf(node.rotation, plain.rotation),
            vectorOf(node.scale, plain.scale)};
}

Box boundsOf(const std::vector<Model::Surface>& surfaces) {
    // Starts from a real vertex, since an empty box at 0 would draw the origin into the bounds.
    const Vec3 first = surfaces.front().vertices.front().position;
    Box bounds{first, first};
    for (const Model::Surface& surface : surfaces)
        for (const Model::Vertex& vertex : surface.vertices)
            bounds = bounds.merged({vertex.position, vertex.position});
    return bounds;
}

/// Turns a glTF file into a `Model`, and throws at the first thing that is wrong with it.
class ModelReader {
public:
    ModelReader(std::string_view path, std::string content)
        : file(path, std::move(content)), boneOfNode(file->nodes.size(), Model::kNone) {}

    // Works only on a temporary, because it moves the model out and leaves the reader spent. The
    // bones have to come first: `boneOf` fails for nodes that have not been given one.
    Model read() && {
        readBones();
        // `nodeOfBone` runs parallel to `model.bones`, so counting along gives the bone's index.
        for (int bone = 0; const tinygltf::Node* node : nodeOfBone) {
            if (node->mesh >= 0)
                model.parts.push_back(readPart(*node, bone));
            ++bone;
        }
        demand(!model.parts.empty(), "it has no mesh");
        if (!file->animations.empty())
            readClip(file->animations.front());
        return std::move(model);
    }

private:
    void readBones() {
        // A file without a default scene has -1 here, which becomes scene 0.
        for (const int root : itemAt(file->scenes, std::max(file->defaultScene, 0)).nodes)
            addBone(root, Model::kNone);
        // The list grows while it is walked, so this goes by index and reads the size anew each
        // time. Children are appended behind their parents, level by level: a root A with children
        // B and C, and D under B, gives A, B, C, D. That keeps the order which `Model::bones`
        // promises.
        for (std::size_t bone = 0; bone < nodeOfBone.size(); ++bone)
            for (const int child : nodeOfBone[bone]->children)
                addBone(child, bone);
    }

    void addBone(int index, int parent) {
        const tinygltf::Node& node = itemAt(file->nodes, index);
        // A node met twice has two parents or lies on a cycle. Without this check a cycle would
        // keep `readBones` running forever.
        demand(boneOfNode[index] == Model::kNone, "its nodes are not a tree");
        boneOfNode[index] = model.bones.size();
        nodeOfBone.push_back(&node);
        model.bones.push_back({node.name, parent, stanceOf(node)});
    }

    int boneOf(int node) const {
        // The index can be valid and still have no bone, when the node is not reached from the
        // chosen scene.
        const int bone = itemAt(boneOfNode, node);
        demand(bone != Model::kNone, "a joint or a clip refers to a node outside the scene");
        return bone;
    }

    Model::Part readPart(const tinygltf::Node& node, int bone) const {
        Model::Part part{.bone = bone};
        // The skin is read before the vertices, whose joints are checked against its size.
        if (node.skin >= 0)
            part.skin = readSkin(itemAt(file->skins, node.skin));
        for (const tinygltf::Primitive& primitive : itemAt(file->meshes, node.mesh).primitives) {
            demand(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
            Model::Surface& surface = part.surfaces.emplace_back();
            surface.vertices = readVertices(primitive, part.skin.size());
            surface.indices = readIndices(primitive, surface.vertices.size());
            if (primitive.material >= 0)
                surface.look = readLook(itemAt(file->materials, primitive.material));
        }
        // Each surface has passed the limit alone, but it holds for the part: two surfaces of
        // 40000 vertices fail here.
        demand(!part.surfaces.empty() && part.vertexCount() <= Model::kMaxVertices, "a mesh is empty, or too large");
        part.bounds = boundsOf(part.surfaces);
        return part;
    }

    std::vector<Model::Joint> readSkin(const tinygltf::Skin& skin) const {
        const std::size_t count = skin.joints.size();
        demand(count > 0 && count <= Model::kMaxJoints, "a skin has no joints, or too many");
        // Without matrices of its own, a skin is bound at the identity.
        const auto inverseBinds =
            skin.inverseBindMatrices < 0 ? std::vector(count, Mat4{1}) : file.readMatrices(skin.inverseBindMatrices);
        std::vector<Model::Joint> joints;
        // The number of joints so far is the index of the next one, so a skin with fewer matrices
        // than joints throws.
        for (const int node : skin.joints)
            joints.push_back({boneOf(node), itemAt(inverseBinds, joints.size())});
        return joints;
    }

    std::vector<Model::Vertex> readVertices(const tinygltf::Primitive& primitive, std::size_t jointCount) const {
        demand(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const std::size_t count = itemAt(file->accessors, primitive.attributes.at("POSITION")).count;
        // Checked before the vertices are allocated, so a huge count costs no memory.
        demand(count <= Model::kMaxVertices, "a mesh has too many vertices");

        std::vector<Model::Vertex> vertices(count);
        // An attribute that the file lacks leaves the defaults of `Vertex` in place. One that it
        // has must cover the same number of vertices as the positions.
        const auto fill = [&](const char* attribute, auto member, int fewest, int most) {
            if (!primitive.attributes.contains(attribute))
                return;
            const std::vector<Vec4> values = file.readVectors(primitive.attributes.at(attribute), fewest, most);
            demand(values.size() == count, "a mesh's attributes differ in length");
            for (std::size_t i = 0; i < count; ++i)
                vertices[i].*member = values[i];
        };
        fill("POSITION", &Model::Vertex::position, 3, 3);
        fill("NORMAL", &Model::Vertex::normal, 3, 3);
        fill("TEXCOORD_0", &Model::Vertex::texCoord, 2, 2);
        // A colour of three components gets an alpha of 1 from `readVectors`.
        fill("COLOR_0", &Model::Vertex::color, 3, 4);
        if (jointCount > 0) {
            fill("JOINTS_0", &Model::Vertex::joints, 4, 4);
            fill("WEIGHTS_0", &Model::Vertex::weights, 4, 4);
            // All four joints are checked, even those of weight 0, since the vertex shader looks
            // up each of them in `u_joints`.
            for (const Model::Vertex& vertex : vertices)
                for (int i = 0; i < vertex.joints.length(); ++i)
                    demand(vertex.joints[i] >= 0 && vertex.joints[i] < jointCount, "a vertex names a missing joint");
        }
        return vertices;
    }

    std::vector<std::uint16_t> readIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
        std::vector<std::uint16_t> indices;
        // Without indices the vertices are used in order, three to a triangle.
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0);
        } else {
            // The numbers come as floats, which hold every 16-bit index exactly. The range is
            // checked before the cast, which would otherwise cut an index down to a wrong vertex.
            for (const float index : file.readScalars(primitive.indices)) {
                demand(index >= 0 && index < vertexCount, "a triangle names a missing vertex");
                indices.push_back(std::uint16_t(index));
            }
        }
        demand(indices.size() % 3 == 0, "a triangle is unfinished");
        return indices;
    }

    Model::Look readLook(const tinygltf::Material& material) const {
        const auto& base = material.pbrMetallicRoughness;
        // Only "BLEND" blends; the mode "MASK" is drawn as a solid look.
        Model::Look look{.color = vectorOf(base.baseColorFactor, Vec4{1}),
                         .blended = material.alphaMode == "BLEND",
                         .doubleSided = material.doubleSided};
        if (base.baseColorTexture.index >= 0)
            look.texture = file.readTexture(base.baseColorTexture.index, Alpha::Coverage);

        const tinygltf::Value& extras = material.extras;
        if (extras.Has("program") && extras.Get("program").Get<std::string>() == "toon") {
            const auto table = [&](const char* key) {
                demand(extras.Get(key).IsInt(), "a toon material lacks a texture");
                // The alpha of the specular texture is a setting for the toon shader, not
                // coverage, so these are read as data.
                return file.readTexture(extras.Get(key).Get<int>(), Alpha::Data);
            };
            look.specularTexture = table("specularTex");
            look.rampTexture = table("rampTex");
        }
        return look;
    }

    void readClip(const tinygltf::Animation& animation) {
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const std::string& path = source.target_path;
            const bool rotation = path == "rotation";
            // Other targets, such as morph weights, are passed over and do not make the file fail.
            if (!rotation && path != "translation" && path != "scale")
                continue;
            const auto& sampler = itemAt(animation.samplers, source.sampler);
            Model::Channel channel{.bone = boneOf(source.target_node),
                                   .member = rotation          ? &Model::Stance::rotation
                                             : path == "scale" ? &Model::Stance::scale
                                                               : &Model::Stance::translation,
                                   .times = file.readScalars(sampler.input),
                                   .values = file.readVectors(sampler.output, rotation ? 4 : 3)};
            // Cubic splines store three values to a key, so 10 times would come with 30 values and
            // are refused.
            demand(channel.times.size() == channel.values.size() && std::ranges::is_sorted(channel.times),
                   "the keys of its clip are not linear, or not in order");
            model.clip.push_back(std::move(channel));
        }
    }

    // Declared first, since `boneOfNode` takes its size from it and `nodeOfBone` points into its
    // nodes.
    GltfFile file;
    // By node index; `kNone` until the node is reached.
    std::vector<int> boneOfNode;
    std::vector<const tinygltf::Node*> nodeOfBone;
    Model model;
};

std::optional<Model> readModel(std::string_view path) {
    return parseAsset(path, [&](std::string file) { return std::optional(ModelReader(path, std::move(file)).read()); });
}

} // namespace

const Model* ModelCache::load(std::string_view path) {
    auto found = models.find(path);
    // A failed read is stored too, as an empty optional, so a broken file is read and reported
    // once. Entries of a map stay where they are when others are added, which keeps the returned
    // pointers valid.
    if (found == models.end())
        found = models.emplace(path, readModel(path)).first;
    return found->second ? &*found->second : nullptr;
}

bool ModelCache::has(std::string_view path) const {
    const auto found = models.find(path);
    return found != models.end() && found->second;
}

} // namespace engine
