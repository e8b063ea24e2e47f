#include "engine/render/Texture.h"

#include "engine/core/MissingAssets.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"

#include <GLES3/gl3.h>

#include <array>

namespace engine {

Texture::Texture(int width, int height, std::span<const std::uint8_t> rgba, float scale)
    : size{width / scale, height / scale}, scale(scale) {
    assert(rgba.size() >= std::size_t(width) * height * Image::kChannels);
    bind(0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // One level a fetch costs half of blending two, and the programs lean towards the sharper one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

TextureRef decodeTexture(std::string_view file, Alpha alpha) {
    auto image = Image::decode(file);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (!image || image->width > largest || image->height > largest)
        return nullptr;
    if (alpha == Alpha::Coverage)
        image->premultiply();
    return std::make_shared<Texture>(image->width, image->height, image->rgba, image->scale);
}

TextureRef TextureCache::load(std::string_view path, Alpha alpha) {
    auto& known = textures[alpha];
    if (const auto found = known.find(path); found != known.end())
        return found->second;

    const auto file = Files::get().read(path);
    TextureRef texture = file ? decodeTexture(*file, alpha) : nullptr;
    if (!texture)
        reportMissingAsset(path, file ? "not a whole PNG or JPEG image, or too large" : "not found");
    known.emplace(path, texture);
    return texture;
}

const TextureRef& TextureCache::white() {
    constexpr std::array<std::uint8_t, Image::kChannels> kTexel{255, 255, 255, 255};
    if (!whiteTexel)
        whiteTexel = std::make_shared<Texture>(1, 1, kTexel, 1.0f);
    return whiteTexel;
}

} // namespace engine
