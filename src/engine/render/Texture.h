#pragma once

#include "engine/core/Service.h"
#include "engine/core/Types.h"
#include "engine/render/GlName.h"
#include "engine/render/Image.h"

#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// An image on the GPU, premultiplied. Texture coordinate (0, 0) is its top-left corner.
class Texture {
public:
    /// `levels` is what `mipmapsOf` makes, or just the image if it is never drawn much reduced.
    explicit Texture(std::span<const Image> levels);

    /// In design units.
    Size getSize() const { return size; }
    float getScale() const { return scale; }
    /// Offers it to the programs' samplers as texture `unit`.
    void bind(int unit) const;

private:
    GlName name{GlName::Kind::Texture};
    Size size;
    float scale;
};
using TextureRef = std::shared_ptr<const Texture>;

/// What the fourth channel of an image means.
enum class Alpha {
    /// It is multiplied into the colours.
    Coverage,
    /// The image is a table, and this one more of its numbers.
    Data,
};

/// Makes a texture of a PNG or JPEG file's content. Null when that is malformed, or too large for the device.
TextureRef decodeTexture(std::string_view file, Alpha alpha);

/// Decodes each image file once, for as long as something uses it.
class TextureCache : public Service<TextureCache> {
public:
    /// Null, and reported, when the file is missing or malformed.
    TextureRef load(std::string_view path, Alpha alpha = Alpha::Coverage);
    /// Starts to decode a picture on another thread, for a `load` that is to follow.
    void prefetch(std::string_view path);
    /// Frees the textures that nothing else holds, and the prefetched pictures that were never loaded.
    void dropUnused();
    /// One white texel.
    const TextureRef& white();

private:
    std::map<Alpha, std::map<std::string, TextureRef, std::less<>>> textures;
    std::map<std::string, std::future<std::vector<Image>>, std::less<>> prefetched;
    TextureRef whiteTexel;
};

} // namespace engine
