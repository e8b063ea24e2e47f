#pragma once

#include "engine/core/Service.h"
#include "engine/core/Types.h"

#include <memory>
#include <span>
#include <string_view>

namespace engine {

/// An image on the GPU: premultiplied, with mipmaps. Texture coordinate (0, 0) is its top-left corner.
class Texture {
public:
    /// `rgba` holds premultiplied rows from the top; `scale` is pixels to a design unit.
    Texture(int width, int height, std::span<const std::uint8_t> rgba, float scale);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// In design units.
    Size getSize() const;
    float getScale() const;
};
using TextureRef = std::shared_ptr<const Texture>;

/// Decodes each image file once.
class TextureCache : public Service<TextureCache> {
public:
    /// Null, and reported, when the file is missing or malformed.
    TextureRef load(std::string_view path);
    /// One white texel.
    const TextureRef& white();
};

} // namespace engine
