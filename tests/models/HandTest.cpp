/*
 * Checks the animated hand frame by frame against the tiles it carries and the things on the
 * table. The bones of a frame are chained into matrices, the resting skin is moved along with
 * them, and the distance from the moved skin to a tile-shaped box is measured. From this the tests
 * judge whether a tile changes places without a jump, whether the fingers touch it without sinking
 * in, and whether the hand misses its surroundings.
 */
#include "models/hand/Hand.h"

#include "models/Tiles.h"
#include "models/hand/Skeleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace art::hand {
namespace {

/// How deep a fingertip may press into what it touches.
constexpr float kGive = 0.25f;

/// The bones as the clip has them, in the frame of the hand's node.
std::vector<mat4> bonesAt(int frame) {
    // Built once, because the tests ask for hundreds of frames.
    static const std::vector<Bone> bones = animatedBones();
    std::vector<mat4> frames;
    frames.reserve(bones.size());
    // A bone's frame is relative to its parent, whose product must already be in the list, so
    // parents have to come before their children. A negative parent marks a root.
    for (const Bone& bone : bones)
        frames.push_back((bone.parent < 0 ? mat4(1) : frames[bone.parent]) * bone.frames.at(frame).matrix());
    return frames;
}

// Moves each vertex by the weighted mix of its four joints. For the digits, the inverse of the
// resting chain first takes the vertex out of its resting place, so a frame equal to the rest pose
// would leave the skin unchanged. The other bones are used as they are.
std::vector<Vertex> skinAt(int frame) {
    static const Mesh rest = skin();
    std::vector<mat4> moves = bonesAt(frame);
    for (const Digit digit : kDigits)
        for (int bone = 0; bone < kBonesPerDigit; ++bone)
            moves[jointOf(digit, bone)] *= inverse(chainOf(digit, kRestBends[digit])[bone]);
    std::vector<Vertex> vertices = rest.vertices;
    for (Vertex& vertex : vertices) {
        mat4 move(0);
        for (int i = 0; i < 4; ++i)
            move += moves[vertex.joints[i]] * vertex.weights[i];
        vertex.position = move * vec4(vertex.position, 1);
    }
    return vertices;
}

/// How near the skin of one joint, or all of it, comes to a box in the shape of a transformed tile; negative inside.
float clearance(const std::vector<Vertex>& vertices, const mat4& tile, std::optional<int> joint = {}) {
    // Measuring in the tile's own frame turns the box upright but also divides out its scale. The
    // lengths of the matrix columns put the scale back, so the result is in the units of the
    // table.
    const mat4 intoTile = inverse(tile);
    const vec3 stretch(length(tile[0]), length(tile[1]), length(tile[2]));
    float nearest = 1000;
    for (const Vertex& vertex : vertices) {
        const vec3 beyond = (abs(vec3(intoTile * vec4(vertex.position, 1))) - kTileSize / 2.0f) * stretch;
        // Outside the box the distance to its surface counts, inside it the depth below the
        // nearest side. A point beyond by (3, 4, -1) gives 5, and one at (-0.5, -2, -3) gives
        // -0.5.
        const float depth = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
        // With a joint given, a vertex counts only if that joint is its first. A joint without
        // vertices would leave 1000, which fails the test for touching.
        if (!joint || vertex.joints[0] == joint)
            nearest = std::min(nearest, length(max(beyond, 0.0f)) + depth);
    }
    return nearest;
}

mat4 standing(vec3 centre, vec3 scale) {
    return Transform{.position = centre, .scale = scale}.matrix();
}

// The turn is applied before the scale, so the scale runs along the axes of the table and not
// those of the tile.
mat4 faceUp(vec3 centre, vec3 scale) {
    return standing(centre, scale) * turned(-90, {1, 0, 0});
}

/// A tile that the game puts in the grip, and the tile of the table that takes its place.
struct Carry {
    int first;
    int release;
    vec3 gripScale;
    mat4 tableTile;
    /// A tile that is pushed home needs no thumb.
    bool pinched = true;

    // The grip is the last bone in the list. The tile is scaled along its own axes, then turned a
    // quarter and placed in the grip.
    mat4 tileAt(int frame) const { return bonesAt(frame).back() * turned(90, {1, 0, 0}) * standing({}, gripScale); }
};
constexpr vec3 kDiscardScale{1.3f, 1.2f, 1.3f};
constexpr vec3 kRowScale{1.1f};
const std::array<Carry, 7> kCarries{{
    {0, 7, kDiscardScale, faceUp({}, kDiscardScale)},
    {25, 41, kDiscardScale, faceUp({}, kDiscardScale), false},
    {60, 76, kDiscardScale, faceUp({}, kDiscardScale)},
    {90, 98, kDiscardScale, faceUp({}, kDiscardScale)},
    {206, 232, kRowScale, standing({}, kRowScale)},
    {320, 330, kRowScale, faceUp({0, 1.042f, 0}, kRowScale)},
    {380, 410, kRowScale, standing({}, kRowScale)},
}};

TEST(Hand, LetsGoOfATileWhereTheTablesTileAppears) {
    // The frame after the release is checked too, so the swap may fall in either without a visible
    // jump. Comparing all four columns covers place, turn and scale together.
    for (const Carry& carry : kCarries)
        for (const int frame : {carry.release, carry.release + 1})
            for (int column = 0; column < 4; ++column)
                EXPECT_LT(distance(carry.tileAt(frame)[column], carry.tableTile[column]), 0.01f) << "frame " << frame;
}

TEST(Hand, KeepsItsFingersOnTheTileButNotInIt) {
    for (const Carry& carry : kCarries) {
        for (int frame = carry.first; frame <= carry.release; ++frame) {
            const auto vertices = skinAt(frame);
            EXPECT_GT(clearance(vertices, carry.tileAt(frame)), -kGive) << "frame " << frame;
            // Together with the check above this keeps the skin of two digits within 0.25 of the
            // tile's surface, inside or outside. A tile that is not pinched is held to the index
            // and middle fingers instead of the thumb.
            for (const Digit digit : {Index, carry.pinched ? Thumb : Middle})
                EXPECT_LT(clearance(vertices, carry.tileAt(frame), jointOf(digit, 2)), kGive)
                    << kAnatomy[digit].name << ", frame " << frame;
        }
    }
}

TEST(Hand, StaysClearOfWhatIsOnTheTable) {
    struct Obstacle {
        const char* what;
        int first;
        int last;
        mat4 box;
    };
    // The box is ten tiles thick and its top lies at the given height, as its centre is half the
    // thickness lower. Being that thick, it still reports a vertex that sinks far below the
    // surface as inside.
    const auto felt = [](float height) { return standing({0, height - 10 * kTileSize.y / 2, 0}, {99, 10, 99}); };
    const std::array<Obstacle, 11> obstacles{{
        {"the felt under a discard", 0, 112, felt(-1.137f)},
        {"the row before a discard", 0, 112, faceUp({0, 0, -4.679f}, {20, 1.2f, 1.3f})},
        {"the wall behind the second row", 0, 112, faceUp({0, 0.758f, 10.221f}, {20, 2, 1})},
        {"the wind box", 120, 155, felt(7.1f)},
        {"the stacks beside the indicator", 160, 188, faceUp({-6 * kTileSize.x, 0.947f, 0}, {11, 2, 1})},
        {"the row behind the indicator", 160, 188, standing({0, 1.032f, 6.5f}, {20, 1.1f, 1.1f})},
        {"the row that a tile is put into", 218, 239, standing({}, {20, 1.1f, 1.1f})},
        {"the row that a tile is pushed up to", 245, 271, standing({-5 * 2.978f, 0, 0}, {12.1f, 1.1f, 1.1f})},
        {"the felt under a row", 280, 340, felt(0)},
        {"the felt under a meld", 350, 370, felt(-0.995f)},
        {"a drawn tile that has been set down", 410, 417, standing({}, kRowScale)},
    }};
    // Each obstacle matters only during its own span of frames, both ends included, since the clip
    // shows different actions one after another.
    for (const Obstacle& obstacle : obstacles)
        for (int frame = obstacle.first; frame <= obstacle.last; ++frame)
            EXPECT_GT(clearance(skinAt(frame), obstacle.box), -kGive) << obstacle.what << ", frame " << frame;
}

} // namespace
} // namespace art::hand
