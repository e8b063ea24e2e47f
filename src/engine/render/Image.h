#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in main memory: RGBA rows from the top.
struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    /// Pixels to a design unit.
    float scale = 1;

    /// Reads a PNG or JPEG file's content, with straight alpha. Nothing when it is malformed.
    static std::optional<Image> decode(std::string_view file);
    /// The scale of a file that states this density, or 0 for none.
    static float scaleOf(float dotsPerInch);

    bool savePng(const std::string& path) const;
};

/// A premultiplied image, followed by copies that are each half as wide and high, down to one pixel.
std::vector<Image> mipmapsOf(Image image);
/// Multiplies each pixel's alpha into its colours.
void premultiply(std::span<std::uint8_t> rgba);

} // namespace engine
