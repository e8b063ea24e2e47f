/*
 * Parses a glTF file, text or binary, that is already in memory, and turns its accessors and
 * images into floats, vectors, matrices and textures. The constructor checks the nesting, then
 * lets tinygltf fill document, into which the read methods take indices. Numbers come through
 * readNumbers, which checks type and range before it touches the bytes from bytesOf. Images stay
 * undecoded during parsing, and readTexture loads them when asked.
 */
#include "engine/space/GltfFile.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr std::string_view kBinaryMagic = "glTF";
/// A binary file starts with the magic, its version, its length, and the length and type of its JSON.
constexpr std::size_t kJsonLengthAt = 12;
constexpr std::size_t kJsonAt = 20;
/// The parser leaves the binary chunk's header out of its bounds check, and may read that far past the end.
constexpr std::size_t kChunkHeader = 8;
/// The parser recurses, so a file could run it out of stack.
constexpr int kDeepestNesting = 64;

template <class T>
T load(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void checkNesting(std::string_view json) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        // Skips the escaped character, so an escaped quote does not end a string. Brackets inside
        // strings do not count: ["[{"] has a depth of 1.
        at += c == '\\';
        quoted ^= c == '"';
        if (!quoted)
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        demand(depth <= kDeepestNesting, "nested too deeply");
    }
}

/// Buffers come through `Files`. Images that are files of their own are left to the texture cache.
tinygltf::FsCallbacks assetAccess() {
    return {.FileExists = [](const std::string& path,
                             void*) { return path.ends_with(".bin") && Files::get().exists(path); },
            .ExpandFilePath = [](const std::string& path, void*) { return path; },
            .ReadWholeFile =
                [](std::vector<unsigned char>* out, std::string*, const std::string& path, void*) {
                    const auto file = Files::get().read(path);
                    if (file)
                        out->assign(file->begin(), file->end());
                    return file.has_value();
                }};
}

/// Keeps the file that a data URI holds. What lies in a buffer view is read later, when its bounds have been checked.
bool keepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void*) {
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    return true;
}

template <class T>
float integerAt(const char* bytes, bool normalized) {
    const float value = load<T>(bytes);
    // A normalized signed byte of 127 gives 1, and -128 gives about -1.008, which is raised to -1.
    return normalized ? std::max(value / float(std::numeric_limits<T>::max()), -1.0f) : value;
}

float numberAt(const char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return load<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return integerAt<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return integerAt<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return integerAt<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return integerAt<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return integerAt<std::uint32_t>(bytes, accessor.normalized);
    default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

} // namespace

GltfFile::GltfFile(std::string_view path, std::string file) : folder(std::filesystem::path(path).parent_path()) {
    const std::size_t size = file.size();
    // With fewer than 20 bytes the header is incomplete, so such a file goes to the text parser
    // and the JSON length is not read.
    const bool binary = file.starts_with(kBinaryMagic) && size >= kJsonAt;
    // The size was taken before this padding, so the parser is told the true length. The view
    // points into file, which lives until the constructor ends.
    const std::string_view content = file.append(kChunkHeader, '\0');
    checkNesting(binary ? content.substr(kJsonAt, load<std::uint32_t>(&content[kJsonLengthAt])) : content);

    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(assetAccess());
    parser.SetImageLoader(keepImageFile, nullptr);
    std::string error;
    std::string warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
    if (binary ? !parser.LoadBinaryFromMemory(&document, &error, &warning, bytes, size, folder)
               : !parser.LoadASCIIFromString(&document, &error, &warning, content.data(), size, folder))
        throw std::runtime_error("not glTF: " + error.substr(0, error.find('\n')));
}

std::string_view GltfFile::bytesOf(int bufferView) const {
    const auto& view = itemAt(document.bufferViews, bufferView);
    const auto& data = itemAt(document.buffers, view.buffer).data;
    // Written as a subtraction because offset plus length could overflow, with the offset tested
    // first so that the difference cannot wrap. In 100 bytes, offset 90 allows a length of 10 but
    // not 11.
    demand(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
           "a view reaches past its buffer");
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

std::vector<float> GltfFile::readNumbers(int index, int components) const {
    const auto& accessor = itemAt(document.accessors, index);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // Sparse accessors are refused because the loop below reads only the plain values.
    demand(componentSize > 0 && tinygltf::GetNumComponentsInType(accessor.type) == components &&
               !accessor.sparse.isSparse,
           "an accessor has the wrong type");

    const std::string_view view = bytesOf(accessor.bufferView);
    const std::size_t size = componentSize * components;
    // A byteStride of 0 means tightly packed, so the element size takes its place.
    const std::size_t stride = std::max(document.bufferViews[accessor.bufferView].byteStride, size);
    const std::size_t room = view.size() - std::min(accessor.byteOffset, view.size());
    // Checks the last element without multiplying count by stride. With a view of 100 bytes,
    // offset 4, size 12 and stride 16, room is 96 and (96 - 12) / 16 = 5, so up to 6 elements fit;
    // the sixth ends at 4 + 80 + 12 = 96.
    demand(accessor.count > 0 && size <= room && accessor.count - 1 <= (room - size) / stride,
           "an accessor is empty, or reaches past its view");

    std::vector<float> numbers;
    numbers.reserve(accessor.count * components);
    for (std::size_t element = 0; element < accessor.count; ++element)
        for (std::size_t offset = 0; offset < size; offset += componentSize)
            numbers.push_back(numberAt(&view[accessor.byteOffset + element * stride + offset], accessor));
    demand(std::ranges::all_of(numbers, [](float x) { return std::isfinite(x); }), "a number is not finite");
    return numbers;
}

std::vector<float> GltfFile::readScalars(int accessor) const {
    return readNumbers(accessor, 1);
}

std::vector<Vec4> GltfFile::readVectors(int accessor, int fewest, int most) const {
    const int stored = tinygltf::GetNumComponentsInType(itemAt(document.accessors, accessor).type);
    // readNumbers compares this with the stored type, so clamping works as a range check: with
    // limits 3 and 4, a type of two components asks for 3 and is refused. The upper limit must not
    // exceed 4, the size of Vec4.
    const int components = std::clamp(stored, fewest, most);
    const std::vector<float> numbers = readNumbers(accessor, components);
    // Components that the file lacks stay 1, such as the w of a three-component vector.
    std::vector<Vec4> vectors(numbers.size() / components, Vec4{1});
    for (std::size_t i = 0; i < numbers.size(); ++i)
        vectors[i / components][i % components] = numbers[i];
    return vectors;
}

std::vector<Mat4> GltfFile::readMatrices(int accessor) const {
    constexpr int kComponents = 16;
    // glTF stores matrices column by column, as glm does, so nothing is transposed.
    const std::vector<float> numbers = readNumbers(accessor, kComponents);
    std::vector<Mat4> matrices;
    for (std::size_t at = 0; at < numbers.size(); at += kComponents)
        matrices.push_back(glm::make_mat4(&numbers[at]));
    return matrices;
}

TextureRef GltfFile::readTexture(int texture, Alpha alpha) const {
    const auto& image = itemAt(document.images, itemAt(document.textures, texture).source);
    // Folds a path such as models/../img/a.png into img/a.png before the cache is asked.
    if (!image.uri.empty())
        return TextureCache::get().load((folder / image.uri).lexically_normal().string(), alpha);

    const std::string_view dataUri{reinterpret_cast<const char*>(image.image.data()), image.image.size()};
    // Bytes kept by keepImageFile take precedence; without them the image lies in a buffer view.
    // Each call decodes it anew, without going through TextureCache.
    TextureRef embedded = decodeTexture(dataUri.empty() ? bytesOf(image.bufferView) : dataUri, alpha);
    demand(embedded != nullptr, "an embedded image is malformed");
    return embedded;
}

} // namespace engine
