#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

/// Pixels to a design unit in all that we draw with a sharp edge.
constexpr int kPictureScale = 2;
/// The same for a glow or a blur, which looks no better for more.
constexpr int kSoftPictureScale = 1;

/// Premultiplied 0xAARRGGBB pixels, row by row from the top.
struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width;
    int height;
    int scale = kPictureScale;
    std::vector<uint32_t> pixels;
};

/// Writes a JPEG if the path ends in ".jpg" and a PNG otherwise, with the density of its scale.
void save(const Bitmap& bitmap, const std::filesystem::path& path);

} // namespace art
