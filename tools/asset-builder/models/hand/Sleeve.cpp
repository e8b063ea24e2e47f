/*
 * Builds the sleeve around the forearm as a lofted tube of oval rings and hands it out in two
 * pieces: the triangles that are fully opaque, and the rest, which fade away towards the far end.
 * Both public functions build the whole mesh anew and then filter its triangles by vertex opacity.
 * The two pieces therefore share the same vertex list, normals and shading where they meet.
 */
#include "models/hand/Hand.h"
#include "models/hand/Skeleton.h"

#include <algorithm>

namespace art::hand {

namespace {

constexpr int kPointsAround = 28;

// Distances from the wrist. The sleeve's drawing runs from the wrist to the end.
constexpr float kCuffEnd = 7.0f;
constexpr float kSolidEnd = 21;
constexpr float kEnd = 39;
constexpr float kRingSpacing = 2;

/// A cross-section of the sleeve: an oval that hangs below the arm.
struct Section {
    float z;
    float halfWidth;
    float folds = 0;
    float light = 1;
};

art::Ring ringOf(const Section& section) {
    constexpr float kFlatness = 0.8f;
    const float sag = std::max(0.0f, section.halfWidth - 3) * 0.25f;
    // The edges are passed in descending order, so opacity falls as z grows: 1 up to kSolidEnd,
    // 0.5 at 30 and 0 at kEnd.
    const float opacity = glm::smoothstep(kEnd, kSolidEnd, section.z);
    art::Ring ring;
    for (int i = 0; i < kPointsAround; ++i) {
        const float angle = glm::radians(-360.0f * i / kPointsAround);
        // The sum stays between -1.6 and 1.6. The colour below subtracts 1.6, so that a crest
        // keeps its light and only hollows darken: with folds at 0.24 the deepest gets 1 - 0.45 *
        // 0.24 * 3.2, about 0.65.
        const float fold = std::sin(5 * angle + 0.3f * section.z) + 0.6f * std::sin(3 * angle - 0.45f * section.z);
        const float radius = section.halfWidth + section.folds * fold;
        const vec2 round(std::cos(angle), std::sin(angle));
        // The acos runs from 0 to 1 over half the ring and back over the other half, so the
        // texture has no jump between the last point and the first.
        ring.push_back({.position = {round.x * radius, round.y * radius * kFlatness - 0.1f - sag, section.z},
                        .uv = {std::acos(round.x) / glm::pi<float>(), section.z / kEnd},
                        .color = {vec3(section.light * (1 + 0.45f * section.folds * (fold - 1.6f))), opacity},
                        .joints = {kForearm, 0, 0, 0},
                        .weights = {1, 0, 0, 0}});
    }
    return ring;
}

/// The whole sleeve, ring after ring from inside the cuff to the elbow.
Mesh wholeSleeve() {
    std::vector<art::Ring> rings;
    // The first section lies farther along than the second: the surface starts inside, comes back
    // to the opening at 3.3 and only then turns outward.
    for (const Section& section :
         {Section{4.4f, 2.0f, 0, 0.3f}, Section{3.3f, 2.75f, 0, 0.8f}, Section{3.3f, 3.0f}, Section{3.7f, 3.15f},
          Section{kCuffEnd - 0.3f, 3.55f}, Section{kCuffEnd, 3.45f}, Section{kCuffEnd + 0.05f, 3.2f, 0.05f, 0.6f}})
        rings.push_back(ringOf(section));
    for (int i = 1; kCuffEnd + i * kRingSpacing <= kEnd; ++i) {
        const float along = i * kRingSpacing;
        // The folds deepen from the cuff and soon reach their limit: 0.14 in the first ring, 0.24
        // from the second on.
        rings.push_back(ringOf({kCuffEnd + along, 3.1f + 0.27f * std::sqrt(along), std::min(0.07f * along, 0.24f)}));
    }
    Mesh mesh;
    mesh.addLoft(rings);
    mesh.smoothNormals();
    for (Vertex& vertex : mesh.vertices) {
        const float facing = 0.5f + 0.5f * dot(vertex.normal, kTowardLight);
        const float sheen = std::pow(facing, 14.0f);
        // Alpha is multiplied by exactly 1, because partOfSleeve compares it with 1.
        vertex.color *= vec4(vec3(0.36f + 0.46f * facing + 0.17f * sheen), 1);
    }
    return mesh;
}

/// The triangles of the sleeve that are solid, or those that are not.
Mesh partOfSleeve(bool solid) {
    Mesh mesh = wholeSleeve();
    std::vector<uint16_t> kept;
    // One faded corner is enough to put a triangle in the other part, so each triangle belongs to
    // exactly one of the two.
    for (auto triangle = mesh.indices.begin(); triangle != mesh.indices.end(); triangle += 3)
        if (std::all_of(triangle, triangle + 3, [&](int i) { return mesh.vertices[i].color.a == 1; }) == solid)
            kept.insert(kept.end(), triangle, triangle + 3);
    mesh.indices = kept;
    return mesh;
}

} // namespace

Mesh sleeve() {
    return partOfSleeve(true);
}

Mesh sleeveEnd() {
    return partOfSleeve(false);
}

} // namespace art::hand
