#include "models/Table.h"

#include "models/Joinery.h"

#include <array>

namespace art {

namespace {

constexpr vec3 kUp{0, 1, 0};

// A hair low, so that labels and shadows on the table top never flicker against it.
constexpr float kFeltHeight = kTableTop - 0.03f;
constexpr float kFeltReach = 47;
constexpr float kDrawingWidth = 106;

// The slots through which the walls rise, and the opening that the centre piece covers.
constexpr float kSlotInner = 26.55f;
constexpr float kSlotOuter = 30.45f;
constexpr float kSlotReach = 23.2f;
constexpr float kSlotDepth = 4.6f;
constexpr float kOpeningReach = 6;

enum class Patch { Felt, Lift, Opening };

Patch patchAt(vec2 point) {
    const float along = std::min(std::abs(point.x), std::abs(point.y));
    const float out = std::max(std::abs(point.x), std::abs(point.y));
    if (out < kOpeningReach)
        return Patch::Opening;
    return out > kSlotInner && out < kSlotOuter && along < kSlotReach ? Patch::Lift : Patch::Felt;
}

/// The cells of one kind, out of a grid whose lines follow every edge in the table top.
Mesh patches(Patch kind) {
    constexpr std::array kLines{-kFeltReach,   -kSlotOuter, -kSlotInner, -kSlotReach, -kOpeningReach,
                                kOpeningReach, kSlotReach,  kSlotInner,  kSlotOuter,  kFeltReach};
    Mesh mesh;
    for (size_t row = 1; row < kLines.size(); ++row) {
        for (size_t column = 1; column < kLines.size(); ++column) {
            const vec2 from(kLines[column - 1], kLines[row - 1]);
            const vec2 to(kLines[column], kLines[row]);
            if (patchAt((from + to) / 2.0f) == kind)
                mesh.add(slab(from, to, kFeltHeight));
        }
    }
    return mesh;
}

/// The dark walls of the four slots.
Mesh shafts() {
    const auto rim = [](float height, float light) {
        Ring ring = slab({-kSlotReach, kSlotInner}, {kSlotReach, kSlotOuter}, height).vertices;
        for (Vertex& vertex : ring)
            vertex.color = {vec3(light), 1};
        return ring;
    };
    Mesh shaft;
    shaft.addLoft(std::array{rim(kFeltHeight - kSlotDepth, 0.02f), rim(kFeltHeight, 0.35f)});
    Mesh mesh;
    for (int side = 0; side < 4; ++side)
        mesh.add(shaft.transformed(turned(90.0f * side, kUp)));
    return mesh;
}

/// No camera ever sees the table from below its edge, so it ends there.
Mesh rim() {
    return moulding({{46.9f, 2.0f, 13.0f, 0.6f},
                     {47.1f, 2.2f, 13.9f},
                     {47.4f, 2.5f, 14.25f},
                     {48.0f, 3.1f, 14.4f},
                     {51.2f, 6.3f, 14.4f},
                     {52.1f, 7.2f, 14.15f},
                     {52.7f, 7.8f, 13.5f, 0.85f},
                     {52.9f, 8.0f, 12.0f, 0.6f}},
                    7);
}

/// The floor is left out where the table always hides it.
Mesh parlourFloor() {
    constexpr float kWidth = 400;
    constexpr vec2 kCentre{0, -100};
    constexpr float kHidden = 52;
    const vec2 from = kCentre - kWidth / 2;
    const vec2 to = kCentre + kWidth / 2;
    Mesh mesh;
    for (const vec2 span : {vec2(from.x, -kHidden), vec2(-kHidden, kHidden), vec2(kHidden, to.x)}) {
        mesh.add(slab({span[0], from.y}, {span[1], -kHidden}, 0));
        if (span[0] != -kHidden)
            mesh.add(slab({span[0], -kHidden}, {span[1], to.y}, 0));
    }
    return drapedFromAbove(mesh, kWidth, kCentre).transformed(turned(90, {1, 0, 0}));
}

/// A cut amber that points down its z axis.
Mesh discardMarker() {
    constexpr int kFacets = 6;
    constexpr vec4 kPale{1, 0.95f, 0.6f, 1};
    constexpr vec4 kGold{1, 0.78f, 0.16f, 1};
    constexpr vec4 kDeep{1, 0.45f, 0.05f, 1};
    const auto corner = [](int i, float radius, float z, vec4 color) {
        const float angle = glm::radians(360.0f * i / kFacets);
        return Vertex{.position = {radius * std::cos(angle), radius * std::sin(angle), z}, .color = color};
    };
    const auto girdle = [&](int i, vec4 color) { return corner(i, 1.25f, 2.5f, color); };
    const auto crown = [&](int i) { return corner(i, 0.7f, 3.05f, kPale); };

    Mesh mesh;
    Ring top;
    for (int i = 0; i < kFacets; ++i) {
        mesh.addPolygon({corner(i, 0, 0, kDeep), girdle(i + 1, kGold), girdle(i, kDeep)});
        mesh.addPolygon({girdle(i, kGold), girdle(i + 1, kGold), crown(i + 1), crown(i)});
        top.push_back(crown(i));
    }
    mesh.addPolygon(top);
    mesh.smoothNormals();
    // Tipped toward the light, so that the lower facets glow instead of lying in shadow.
    for (Vertex& vertex : mesh.vertices)
        vertex.normal = normalize(vertex.normal + vec3(0, -0.3f, 0.8f));
    return mesh;
}

} // namespace

void makeTable(Workshop& workshop) {
    const Material felt{"zuoz.jpg"};
    Mesh table = rim();
    table.add(patches(Patch::Felt));
    table.add(shafts());
    writeModel(workshop, "zuoz.c3t", inTableFrame(drapedFromAbove(table, kDrawingWidth)), felt);
    writeModel(workshop, "zuoz1.c3t", inTableFrame(drapedFromAbove(patches(Patch::Lift), kDrawingWidth)), felt);
    // "BeiJ" is short for beijing, background, and "xuanf" for xuanfu, to hover.
    writeModel(workshop, "BeiJ.c3b", parlourFloor(), {"BeiJ.jpg"});
    writeModel(workshop, "xuanf.c3t", discardMarker(), {});
}

} // namespace art
