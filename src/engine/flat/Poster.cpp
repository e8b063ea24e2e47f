#include "engine/flat/Poster.h"

#include "engine/asset/AssetReading.h"
#include "engine/flat/Painting.h"
#include "engine/render/PngReader.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kRowsPerBand = 512;
/// Neighbouring bands share this many rows and each shows one of them, so that filtering leaves no seam.
constexpr int kSharedRows = 2;

} // namespace

std::vector<Poster::Band> Poster::cut(std::string_view file) {
    PngReader reader(file);
    const int width = reader.getWidth();
    const int height = reader.getHeight();
    const float scale = Image::scaleOf(reader.getDotsPerInch());
    const std::size_t rowBytes = std::size_t(width) * Image::kChannels;

    std::vector<Band> bands;
    Image band{.width = width, .scale = scale};
    std::vector<std::uint8_t>& rgba = band.rgba;
    for (int first = 0, end = 0; end < height; first = end - kSharedRows) {
        end = std::min(first + kRowsPerBand, height);
        band.height = end - first;
        const std::size_t kept = rgba.size();
        rgba.resize(band.height * rowBytes);
        reader.read(std::span(rgba).subspan(kept));
        premultiply(std::span(rgba).subspan(kept));

        const int top = first == 0 ? 0 : first + kSharedRows / 2;
        const int bottom = end == height ? end : end - kSharedRows / 2;
        bands.push_back(
            {Texture({&band, 1}), {0, (top - first) / scale, width / scale, (bottom - top) / scale}, top / scale});
        rgba.erase(rgba.begin(), rgba.end() - std::min(kSharedRows * rowBytes, rgba.size()));
    }
    return bands;
}

bool Poster::init(std::string_view path) {
    bands = parseAsset(path, cut);
    if (!bands.empty())
        setContentSize({bands.back().part.width, bands.back().top + bands.back().part.height});
    setAnchorPoint(anchor::kCentre);
    return true;
}

void Poster::draw(Renderer& renderer) {
    for (const auto& [texture, part, top] : bands) {
        const Rect area{0, getContentSize().height - top - part.height, part.width, part.height};
        const Quad quad = quadOf(texture, part, area, tintOf(*this));
        renderer.drawQuads(texture, kPremultiplied, getWorldTransform(), {&quad, 1});
    }
}

} // namespace engine
