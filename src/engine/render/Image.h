#pragma once

#include <cstdint>
#include <optional>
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

    void premultiply();
    bool savePng(const std::string& path) const;
};

} // namespace engine
