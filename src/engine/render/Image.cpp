#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float kDesignDotsPerInch = 72;
constexpr float kCentimetresPerInch = 2.54f;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

/// A chunk is its length, its type, its data and a checksum. That of `pHYs` is x, y and 1 for "to the metre".
float pngDotsPerInch(std::string_view file) {
    constexpr std::size_t kChunkFrame = 12;
    constexpr std::size_t kDensityLength = 9;
    for (std::size_t at = kPngSignature.size(); at + kChunkFrame + kDensityLength <= file.size();
         at += kChunkFrame + bigEndian(file.substr(at, 4)))
        if (file.substr(at + 4, 4) == "pHYs" && file[at + 16] == 1)
            return bigEndian(file.substr(at + 8, 4)) * kCentimetresPerInch / 100;
    return 0;
}

/// The JFIF header comes first. Its unit is 1 for inches and 2 for centimetres.
float jpegDotsPerInch(std::string_view file) {
    constexpr std::size_t kUnit = 13;
    if (file.size() < kUnit + 3 || file.substr(6, 4) != "JFIF")
        return 0;
    const float dots = bigEndian(file.substr(kUnit + 1, 2));
    return file[kUnit] == 1 ? dots : file[kUnit] == 2 ? dots * kCentimetresPerInch : 0;
}

} // namespace

std::optional<Image> Image::decode(std::string_view file) {
    const bool png = file.starts_with(kPngSignature);
    // The JPEG decoder would pad a truncated file with grey and call it whole.
    const bool jpeg = file.starts_with(kJpegSignature) && file.rfind(kJpegEnd) != std::string_view::npos;
    if (!png && !jpeg)
        return std::nullopt;

    const Surface stored(IMG_Load_RW(SDL_RWFromConstMem(file.data(), file.size()), SDL_TRUE), SDL_FreeSurface);
    const Surface pixels(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                         SDL_FreeSurface);
    if (!pixels)
        return std::nullopt;

    Image image{.width = pixels->w, .height = pixels->h};
    const std::size_t row = std::size_t(image.width) * kChannels;
    image.rgba.resize(row * image.height);
    for (std::size_t y = 0; y < std::size_t(image.height); ++y)
        std::memcpy(&image.rgba[y * row], static_cast<const char*>(pixels->pixels) + y * pixels->pitch, row);

    if (const float dots = std::round(png ? pngDotsPerInch(file) : jpegDotsPerInch(file)); dots > 0)
        image.scale = dots / kDesignDotsPerInch;
    return image;
}

void Image::premultiply() {
    for (std::size_t at = 0; at < rgba.size(); at += kChannels)
        if (const int alpha = rgba[at + 3]; alpha != UINT8_MAX)
            for (std::size_t channel = at; channel < at + 3; ++channel)
                rgba[channel] = (rgba[channel] * alpha + UINT8_MAX / 2) / UINT8_MAX;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                             kChannels * 8, width * kChannels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
