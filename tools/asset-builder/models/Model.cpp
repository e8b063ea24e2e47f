/*
 * Turns a `Model` into glTF and hands the bytes to the workshop. The constructor of `Document`
 * does all the conversion, in the order bones, skin, clip, pieces, and `bytes` only encodes the
 * result. Every array of numbers goes through `addAccessor` into one shared buffer, and parts of
 * the file refer to each other by the index that `append` returns. The order matters: skin and
 * clip use bone numbers as node numbers, and pieces look at whether a skin exists.
 */
#include "models/Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>

namespace art {

namespace {

// Frame 15 of a clip is thus reached after half a second.
constexpr float kFramesPerSecond = 30;

/// The values of one member of every item.
template <class Item, class Value>
std::vector<Value> column(const std::vector<Item>& items, Value Item::*member) {
    std::vector<Value> values;
    values.reserve(items.size());
    for (const Item& item : items)
        values.push_back(item.*member);
    return values;
}

// Compares exactly and is false for an empty list. Callers use it to leave out data that equals
// what a reader assumes anyway.
template <class Value>
bool differsFrom(const std::vector<Value>& values, const Value& usual) {
    return std::ranges::any_of(values, [&](const Value& value) { return value != usual; });
}

// Returns the new item's index, which is how glTF objects point at each other.
template <class Item>
int append(std::vector<Item>& items, Item item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

std::vector<double> numbers(vec3 v) {
    return {v.x, v.y, v.z};
}

/// Rotations as glTF stores them, each on the side of its predecessor so that blending takes the short way.
std::vector<vec4> packed(const std::vector<quat>& rotations) {
    std::vector<vec4> values;
    for (const quat& q : rotations) {
        // glTF puts w last, whereas the constructor of `quat` takes it first.
        const vec4 value = normalize(vec4(q.x, q.y, q.z, q.w));
        // q and -q are the same rotation. The test is against the value already stored, sign
        // change included, so a flip carries on: after (0, 0, 0, 1), the value (0, 0, 0.1, -0.995)
        // has a negative dot product and is stored as (0, 0, -0.1, 0.995).
        values.push_back(!values.empty() && dot(values.back(), value) < 0 ? -value : value);
    }
    return values;
}

class Document {
public:
    // The buffer and the scene must exist before anything is added, since `addAccessor` and
    // `addNode` write to the first of each. `jointCount` may not exceed the number of bones.
    explicit Document(const Model& model) {
        gltf.asset.version = "2.0";
        gltf.asset.generator = "Tessmark asset-builder";
        gltf.buffers.emplace_back();
        gltf.scenes.emplace_back();
        gltf.defaultScene = 0;
        // Bones come first, so that a bone's number is also its node's.
        for (const Bone& bone : model.bones)
            addBone(bone);
        if (model.jointCount > 0)
            addSkin(std::span(model.bones).first(model.jointCount));
        if (!model.bones.empty())
            addClip(model.bones);
        for (const Piece& piece : model.pieces)
            addPiece(piece);
    }

    std::string bytes(bool binary) const {
        tinygltf::TinyGLTF writer;
        // Images are referred to by file name alone, so there is no pixel data to write.
        writer.SetImageWriter(nullptr, nullptr);
        std::ostringstream stream;
        if (!writer.WriteGltfSceneToStream(&gltf, stream, !binary, binary))
            throw std::runtime_error("cannot encode a model");
        return std::move(stream).str();
    }

private:
    // Copies the values byte for byte, so `Value` must have just the layout that `type` and
    // `componentType` describe. A target of 0 marks data that is no vertex or index buffer, such
    // as key frames and bind matrices.
    template <class Value>
    int addAccessor(const std::vector<Value>& values, int type, int target = 0,
                    int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        auto& data = gltf.buffers.front().data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(Value);
        view.target = target;
        const auto* first = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), first, first + view.byteLength);
        // Pads to four bytes, because glTF wants floats aligned. Three 16-bit indices take 6 bytes
        // and the next view starts at 8; the view's own length stays 6.
        data.resize((data.size() + 3) / 4 * 4);

        tinygltf::Accessor accessor;
        accessor.bufferView = append(gltf.bufferViews, view);
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return append(gltf.accessors, accessor);
    }

    // glTF demands the bounds of positions, and they start from the first one, so the list may not
    // be empty.
    int addPositions(const std::vector<vec3>& positions) {
        vec3 low = positions.front();
        vec3 high = low;
        for (const vec3 position : positions) {
            low = min(low, position);
            high = max(high, position);
        }
        const int index = addAccessor(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
        gltf.accessors[index].minValues = numbers(low);
        gltf.accessors[index].maxValues = numbers(high);
        return index;
    }

    int addTexture(const std::string& file) {
        const auto known = std::ranges::find(gltf.images, file, &tinygltf::Image::uri);
        // An image's index serves as its texture's index too: both lists grow together, here and
        // nowhere else.
        if (known != gltf.images.end())
            return static_cast<int>(known - gltf.images.begin());
        tinygltf::Image image;
        image.uri = file;
        tinygltf::Texture texture;
        texture.source = append(gltf.images, image);
        return append(gltf.textures, texture);
    }

    int addMaterial(const Material& source) {
        tinygltf::Material material;
        // glTF assumes full metal when nothing is said.
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (!source.texture.empty())
            material.pbrMetallicRoughness.baseColorTexture.index = addTexture(source.texture);
        if (source.blended)
            material.alphaMode = "BLEND";
        // The ramp alone decides, so a material that names one has to name its specular texture as
        // well. Both are passed as texture indices in the extras.
        if (!source.rampTexture.empty()) {
            using tinygltf::Value;
            material.extras = Value(Value::Object{{"program", Value(std::string("toon"))},
                                                  {"specularTex", Value(addTexture(source.specularTexture))},
                                                  {"rampTex", Value(addTexture(source.rampTexture))}});
        }
        return append(gltf.materials, material);
    }

    tinygltf::Primitive primitiveOf(const Surface& surface) {
        constexpr int kVertexData = TINYGLTF_TARGET_ARRAY_BUFFER;
        const auto& vertices = surface.mesh.vertices;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = addMaterial(surface.material);
        primitive.indices = addAccessor(surface.mesh.indices, TINYGLTF_TYPE_SCALAR,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        auto& attributes = primitive.attributes;
        attributes["POSITION"] = addPositions(column(vertices, &Vertex::position));
        attributes["NORMAL"] = addAccessor(column(vertices, &Vertex::normal), TINYGLTF_TYPE_VEC3, kVertexData);
        attributes["TEXCOORD_0"] = addAccessor(column(vertices, &Vertex::uv), TINYGLTF_TYPE_VEC2, kVertexData);
        // White is what a reader multiplies by when colours are absent, so an all-white mesh goes
        // without.
        if (const auto colors = column(vertices, &Vertex::color); differsFrom(colors, vec4(1)))
            attributes["COLOR_0"] = addAccessor(colors, TINYGLTF_TYPE_VEC4, kVertexData);
        // Relies on `addSkin` having run before the first piece.
        if (!gltf.skins.empty()) {
            attributes["JOINTS_0"] = addAccessor(column(vertices, &Vertex::joints), TINYGLTF_TYPE_VEC4, kVertexData,
                                                 TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            attributes["WEIGHTS_0"] = addAccessor(column(vertices, &Vertex::weights), TINYGLTF_TYPE_VEC4, kVertexData);
        }
        return primitive;
    }

    // The parent's node must already be in the list, which is why bones are listed after their
    // parents. A negative parent puts the node at the root of the scene.
    void addNode(const tinygltf::Node& node, int parent) {
        const int index = append(gltf.nodes, node);
        (parent < 0 ? gltf.scenes.front().nodes : gltf.nodes[parent].children).push_back(index);
    }

    void addPiece(const Piece& piece) {
        tinygltf::Mesh mesh;
        for (const Surface& surface : piece.surfaces)
            mesh.primitives.push_back(primitiveOf(surface));
        tinygltf::Node node;
        node.name = piece.name;
        node.mesh = append(gltf.meshes, mesh);
        node.skin = gltf.skins.empty() ? -1 : 0;
        addNode(node, -1);
    }

    // The rest scale is not written. `addSkin` leaves it out as well, so both agree on a rest pose
    // at scale 1.
    void addBone(const Bone& bone) {
        const quat rotation = normalize(bone.rest.rotation);
        tinygltf::Node node;
        node.name = bone.name;
        node.translation = numbers(bone.rest.position);
        node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        addNode(node, bone.parent);
    }

    void addSkin(std::span<const Bone> joints) {
        tinygltf::Skin skin;
        std::vector<mat4> unbind;
        for (const Bone& joint : joints) {
            // The inverse of the rest pose: first the shift is undone, then the turn. The
            // conjugate inverts a rotation only if the quaternion has unit length.
            const mat4 local = mat4_cast(conjugate(joint.rest.rotation)) * translate(mat4(1), -joint.rest.position);
            // Continues from the parent's matrix, which the order of bones has already put in
            // `unbind`. With a parent at x = 2 and its child 3 further on, the child's matrix
            // shifts by -3 - 2 = -5. The returned index is the joint's node number as well.
            skin.joints.push_back(append(unbind, joint.parent < 0 ? local : local * unbind[joint.parent]));
        }
        skin.inverseBindMatrices = addAccessor(unbind, TINYGLTF_TYPE_MAT4);
        gltf.skins.push_back(skin);
    }

    // Needs at least one frame, as the bounds that glTF asks of key times are the first and the
    // last.
    int addTimes(size_t frameCount) {
        std::vector<float> times(frameCount);
        for (size_t frame = 0; frame < frameCount; ++frame)
            times[frame] = frame / kFramesPerSecond;
        const int index = addAccessor(times, TINYGLTF_TYPE_SCALAR);
        gltf.accessors[index].minValues = {times.front()};
        gltf.accessors[index].maxValues = {times.back()};
        return index;
    }

    // All channels share the times of the first bone, so every bone needs the same number of
    // frames.
    void addClip(const std::vector<Bone>& bones) {
        tinygltf::Animation clip;
        const int times = addTimes(bones.front().frames.size());
        for (int node = 0; const Bone& bone : bones) {
            const auto addChannel = [&](const char* path, int values) {
                tinygltf::AnimationSampler sampler;
                sampler.input = times;
                sampler.output = values;
                tinygltf::AnimationChannel channel;
                channel.sampler = append(clip.samplers, sampler);
                channel.target_node = node;
                channel.target_path = path;
                clip.channels.push_back(channel);
            };
            addChannel("rotation", addAccessor(packed(column(bone.frames, &Transform::rotation)), TINYGLTF_TYPE_VEC4));
            // The node already carries its rest position, so a bone that stays there needs no
            // channel. Scale is compared with 1, because `addBone` writes none.
            if (const auto places = column(bone.frames, &Transform::position); differsFrom(places, bone.rest.position))
                addChannel("translation", addAccessor(places, TINYGLTF_TYPE_VEC3));
            if (const auto scales = column(bone.frames, &Transform::scale); differsFrom(scales, vec3(1)))
                addChannel("scale", addAccessor(scales, TINYGLTF_TYPE_VEC3));
            // Keeps step with the bones, whose nodes were added first and in the same order.
            ++node;
        }
        gltf.animations.push_back(clip);
    }

    tinygltf::Model gltf;
};

} // namespace

// Scales first, then turns, then moves. With scale 2, a quarter turn about z and position (5, 0,
// 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and at last (5, 2, 0).
mat4 Transform::matrix() const {
    return translate(mat4(1), position) * glm::scale(mat4_cast(rotation), scale);
}

// Any ending other than ".c3b" gives text.
void writeModel(Workshop& workshop, const std::string& path, const Model& model) {
    workshop.write(kDeskDir + path, Document(model).bytes(path.ends_with(".c3b")));
}

// The piece is named after the file without folder and ending: "mahs/mah_17.c3b" gives "mah_17".
// Without bones, the model has neither skin nor clip.
void writeModel(Workshop& workshop, const std::string& path, const Mesh& mesh, const Material& material) {
    writeModel(workshop, path, {.pieces = {{std::filesystem::path(path).stem(), {{mesh, material}}}}});
}

} // namespace art
