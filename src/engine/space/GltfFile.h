#pragma once

#include "engine/asset/AssetReading.h"

#include <tiny_gltf.h>

#include <filesystem>

namespace engine {

/// The item that a glTF index refers to. Throws when there is none.
template <class T>
const T& itemAt(const std::vector<T>& items, int index) {
    demand(index >= 0 && std::size_t(index) < items.size(), "an index refers to nothing");
    return items[index];
}

/// A glTF document with checked access to its binary data. Whatever is malformed throws.
class GltfFile {
public:
    GltfFile(std::string_view path, std::string file);

    const tinygltf::Model* operator->() const { return &document; }

    /// An accessor's elements, of `fewest` to `most` components; those that the file leaves out are 1.
    std::vector<Vec4> readVectors(int accessor, int fewest, int most) const;
    std::vector<Vec4> readVectors(int accessor, int components) const {
        return readVectors(accessor, components, components);
    }
    std::vector<float> readScalars(int accessor) const;
    std::vector<Mat4> readMatrices(int accessor) const;

    /// Null, and reported, when it is a file of its own that is missing or malformed.
    TextureRef readTexture(int texture, Alpha alpha) const;

private:
    std::string_view bytesOf(int bufferView) const;
    std::vector<float> readNumbers(int accessor, int components) const;

    std::filesystem::path folder;
    tinygltf::Model document;
};

} // namespace engine
