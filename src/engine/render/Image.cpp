/*
 * Turns PNG and JPEG content into tightly packed RGBA rows, and makes smaller copies,
 * premultiplies and saves such images. `decode` picks a decoder by the first bytes, and both
 * decoders fill a `blankImage` whose scale comes from the density in the file. Decoded pixels have
 * straight alpha, so `premultiply` comes before `mipmapsOf`. SDL works on an image's own memory
 * through `surfaceOver`.
 */
#include "engine/render/Image.h"

#include "engine/render/PngReader.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float kDesignDotsPerInch = 72;
constexpr float kCentimetresPerInch = 2.54f;
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";

// The first byte ends up highest: 0x01 0x2C gives 1 * 256 + 44 = 300.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

/// The JFIF header comes first. Its unit is 1 for inches and 2 for centimetres.
float jpegDotsPerInch(std::string_view file) {
    // The unit's offset; the horizontal density follows in two bytes, so 16 bytes must be there.
    constexpr std::size_t kUnit = 13;
    if (file.size() < kUnit + 3 || file.substr(6, 4) != "JFIF")
        return 0;
    const float dots = bigEndian(file.substr(kUnit + 1, 2));
    // 118 dots per centimetre become 299.72 per inch, which `scaleOf` rounds to 300. Any other
    // unit counts as no density.
    return file[kUnit] == 1 ? dots : file[kUnit] == 2 ? dots * kCentimetresPerInch : 0;
}

/// Lends pixels to SDL.
Surface surfaceOver(const Image& image) {
    const auto& [width, height, rgba, scale] = image;
    // The surface borrows the pixels without copying them, so the image must outlive it and `rgba`
    // must not be reallocated meanwhile.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                               Image::kChannels * CHAR_BIT, width * Image::kChannels,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

Image blankImage(int width, int height, float dotsPerInch = 0) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * Image::kChannels),
            Image::scaleOf(dotsPerInch)};
}

std::optional<Image> decodePng(std::string_view file) try {
    PngReader reader(file);
    Image image = blankImage(reader.getWidth(), reader.getHeight(), reader.getDotsPerInch());
    reader.read(image.rgba);
    return image;
} catch (const std::invalid_argument&) {
    // Only malformed content ends here; other exceptions, such as a failed allocation, pass on to
    // the caller.
    return std::nullopt;
}

std::optional<Image> decodeJpeg(std::string_view file) {
    // Left to the first load, this would race with another thread's.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG);
    // The decoder would pad a truncated file with grey and call it whole.
    if (file.rfind(kJpegEnd) == std::string_view::npos)
        return std::nullopt;
    const Surface stored(IMG_Load_RW(SDL_RWFromConstMem(file.data(), file.size()), SDL_TRUE), SDL_FreeSurface);
    if (!stored)
        return std::nullopt;

    Image image = blankImage(stored->w, stored->h, jpegDotsPerInch(file));
    // The decoder chooses its own pixel format and row pitch, so the rows are repacked as RGBA
    // without padding.
    if (SDL_ConvertPixels(image.width, image.height, stored->format->format, stored->pixels, stored->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * Image::kChannels) != 0)
        return std::nullopt;
    return image;
}

} // namespace

std::optional<Image> Image::decode(std::string_view file) {
    return file.starts_with(kJpegSignature) ? decodeJpeg(file) : decodePng(file);
}

float Image::scaleOf(float dotsPerInch) {
    const float dots = std::round(dotsPerInch);
    // 144 dots per inch give a scale of 2. Anything that rounds to 0 gives 1.
    return dots > 0 ? dots / kDesignDotsPerInch : 1;
}

std::vector<Image> mipmapsOf(Image image) {
    std::vector<Image> levels;
    levels.push_back(std::move(image));
    // A side that has reached 1 stays there while the other shrinks: 5x2, 2x1, 1x1.
    while (levels.back().width > 1 || levels.back().height > 1) {
        const Image& whole = levels.back();
        Image half = blankImage(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
        SDL_SoftStretchLinear(surfaceOver(whole).get(), nullptr, surfaceOver(half).get(), nullptr);
        // This may move the vector's elements, so `whole` is dead from here on; each round takes
        // it anew.
        levels.push_back(std::move(half));
    }
    return levels;
}

// Adding half the divisor rounds to nearest: 200 at alpha 127 gives (25400 + 127) / 255 = 100, not
// 99. Opaque pixels would not change and are skipped. A second call would darken translucent
// pixels again.
void premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t at = 0; at < rgba.size(); at += Image::kChannels)
        if (const int alpha = rgba[at + 3]; alpha != UINT8_MAX)
            for (std::size_t channel = at; channel < at + 3; ++channel)
                rgba[channel] = (rgba[channel] * alpha + UINT8_MAX / 2) / UINT8_MAX;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
