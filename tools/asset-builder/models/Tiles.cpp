#include "models/Tiles.h"

#include <fmt/core.h>

#include <array>

namespace art {

namespace {

constexpr float kAtlasSize = 1024;
constexpr vec2 kCellSize{110, 140};

/// Tiles whose model numbers and atlas cells both run on by one.
struct Series {
    int firstNumber;
    int count;
    int row;
    int firstColumn;
};
constexpr std::array<Series, 8> kSeries{{
    {17, 9, 1, 0},  // characters
    {33, 9, 0, 0},  // bamboos
    {49, 9, 2, 0},  // dots
    {65, 4, 3, 0},  // winds
    {81, 3, 3, 4},  // dragons
    {97, 2, 3, 7},  // flowers
    {99, 6, 4, 0},  // more flowers
    {114, 1, 4, 7}, // the blank tile that stands for a hidden one
}};

/// The texture coordinates of the middle of an atlas cell.
constexpr vec2 cellCentre(int row, int column) {
    return {(3 + 112.3f * column + kCellSize.x / 2) / kAtlasSize, (25 + 162 * row + kCellSize.y / 2) / kAtlasSize};
}
// The tile shader lays the atlas over ivory, so an empty cell gives the body's colour.
constexpr vec2 kIvory = cellCentre(4, 7);
constexpr vec2 kJade = cellCentre(4, 8);

// A whole wall has to fit one batch, so an edge is a single bevel that its normals round off.
constexpr float kBevel = 0.19f;
constexpr float kCornerRadius = 0.32f;
constexpr int kPointsPerCorner = 3;
constexpr float kFront = kTileSize.z / 2;
constexpr float kSeam = -kFront + kTileSize.z * 0.36f;

/// The edge of the face (`side` 1) or of the back (-1).
Ring flatRing(float side, vec2 uv) {
    Ring ring;
    for (const auto& point : roundedOutline(vec2(kTileSize) / 2.0f - kBevel, kCornerRadius - kBevel, kPointsPerCorner))
        ring.push_back({.position = {point.position, side * kFront}, .normal = {0, 0, side}, .uv = uv});
    return ring;
}

Ring flankRing(float z, vec2 uv) {
    Ring ring;
    for (const auto& point : roundedOutline(vec2(kTileSize) / 2.0f, kCornerRadius, kPointsPerCorner))
        ring.push_back({.position = {point.position, z}, .normal = {point.outward, 0}, .uv = uv});
    return ring;
}

Mesh tile(vec2 faceCentre) {
    Ring face = flatRing(1, faceCentre);
    const vec2 uvPerUnit = vec2(1, -1) * kCellSize / kAtlasSize / (vec2(kTileSize) - 2 * kBevel);
    for (Vertex& vertex : face)
        vertex.uv += vec2(vertex.position) * uvPerUnit;
    const Ring back = flatRing(-1, kJade);

    Mesh mesh;
    mesh.addPolygon(face);
    mesh.addLoft(std::array{flatRing(1, kIvory), flankRing(kFront - kBevel, kIvory), flankRing(kSeam, kIvory)});
    mesh.addLoft(std::array{flankRing(kSeam, kJade), flankRing(kBevel - kFront, kJade), back});
    mesh.addPolygon({back.rbegin(), back.rend()});
    return mesh;
}

} // namespace

void makeTiles(Workshop& workshop) {
    for (const Series& series : kSeries)
        for (int i = 0; i < series.count; ++i)
            writeModel(workshop, fmt::format("mahs/mah_{}.c3b", series.firstNumber + i),
                       tile(cellCentre(series.row, series.firstColumn + i)), {.texture = "mah1.png"});

    // "yiny" is short for yinying, shadow; "caishen", the god of wealth, is the wild tile.
    constexpr float kPenumbra = 0.6f;
    writeModel(workshop, "yiny.c3t", quad(vec3(0), vec2(kTileSize) + 2 * kPenumbra), {"yiny.png", true});
    // The mark sticks out a little, so that it leaves the numeral of a character tile legible.
    constexpr float kMarkSize = 1.25f;
    const vec2 markCentre = (vec2(kTileSize) - kMarkSize) / 2.0f + vec2(0.06f, 0.25f);
    writeModel(workshop, "caishen.c3t", quad({markCentre, kFront + 0.02f}, vec2(kMarkSize)), {"GuiP.png", true});
    writeModel(workshop, "gx.c3t", quad(vec3(0), {13.6f, 4.2f}), {"gx.png", true});
}

} // namespace art
