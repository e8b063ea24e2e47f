/*
 * Models the middle of the table: the box with the four wind lights, the rim round the dice well,
 * its lid, the well with the animated bones of two dice, and the die itself. Shapes are built at
 * their real height above the table with y up, get their drawing projected from above, and are
 * then moved into the frame the game expects. The shared heights and radii make the parts overlap
 * without gaps, so changing one constant moves several models. `makeCentrePiece` builds and writes
 * all five.
 */
#include "models/Joinery.h"
#include "models/Table.h"

#include <array>

namespace art {

namespace {

constexpr vec3 kX{1, 0, 0};
constexpr vec3 kY{0, 1, 0};
constexpr vec3 kZ{0, 0, 1};
constexpr int kPointsPerCorner = 10;

constexpr float kDrawingWidth = 20;
constexpr float kBoxTop = 13.7f;
// The clock's digits lie at 13.9.
constexpr float kLidHeight = 13.82f;
constexpr float kWellRadius = 4.3f;
constexpr float kWellFloor = 11.85f;
constexpr float kDieSize = 1.9f;

/// Where the game puts the origins of two of the models.
constexpr float kBoxOrigin = -4.39f;
constexpr float kWellOrigin = 12.5f;

// A contour is a square with rounded corners, so a corner radius equal to the half width makes it
// a circle.
constexpr Contour circle(float radius, float height, float light = 1) {
    return {radius, radius, height, light};
}

Mesh disc(float radius, float height) {
    Mesh mesh;
    mesh.addPolygon(ringOf(circle(radius, height), kPointsPerCorner));
    return mesh;
}

/// The box and, over each of its sides, the glow of that side's wind.
Model windBox() {
    // Starts at radius 4.6, inside the bezel's outer edge of 4.85, so the rim hides the hole's
    // edge. In the square rings half width less corner radius stays 6.4, which keeps the centres
    // of the corners in place.
    const Mesh box = moulding({circle(kWellRadius + 0.3f, kBoxTop),
                               {8.6f, 2.2f, kBoxTop},
                               {9.0f, 2.6f, kBoxTop},
                               {9.3f, 2.9f, kBoxTop - 0.15f},
                               {9.5f, 3.1f, kTableTop - 0.1f, 0.7f}},
                              kPointsPerCorner);
    // Cancels the game's placement: the top at 13.7 becomes 18.09 here and returns to 13.7 once
    // the model stands at -4.39.
    const mat4 raised = Transform{.position = {0, -kBoxOrigin, 0}}.matrix();
    Model model{.pieces = {{"desk_s", {{drapedFromAbove(box, kDrawingWidth).transformed(raised), {"desk_s.png"}}}}}};
    for (float angle = 0; const std::string wind : {"dong", "nan", "xi", "bei"}) {
        // Lies 0.02 above the box, since two faces at the same height would flicker. The order
        // from below is box 13.7, glow 13.72, lid 13.82, digits 13.9.
        const Mesh glow = slab({-9, 3}, {9, 9}, kBoxTop + 0.02f).transformed(raised * turned(angle, kY));
        model.pieces.push_back({wind, {{glow, {"desk_" + wind + ".png", true}}}});
        angle += 90;
    }
    return model;
}

// The highest ring is at 13.87, still below the clock's digits. The ring at 4.25 has the lid's
// height, and the lid of radius 4.3 reaches over it.
Mesh bezel() {
    return moulding({circle(kWellRadius - 0.1f, kBoxTop - 0.2f), circle(kWellRadius - 0.05f, kLidHeight),
                     circle(kWellRadius + 0.2f, kLidHeight + 0.05f), circle(kWellRadius + 0.45f, kLidHeight),
                     circle(kWellRadius + 0.55f, kBoxTop - 0.02f)},
                    kPointsPerCorner);
}

Mesh well() {
    // A flat floor of radius 3.4, from which the wall rises in two steps to radius 4.25 at the top
    // of the box. The bezel begins at 4.2 and so covers that edge.
    constexpr float kFlat = kWellRadius - 0.9f;
    Mesh mesh = disc(kFlat, kWellFloor);
    mesh.add(moulding({circle(kFlat, kWellFloor), circle(kWellRadius - 0.35f, kWellFloor + 0.4f),
                       circle(kWellRadius - 0.05f, kBoxTop, 0.8f)},
                      kPointsPerCorner));
    return mesh;
}

/// Where a die is in one frame of the throw: it whirls round the well, hops and tumbles, and ends as it began.
Transform diePose(int frame, float side) {
    constexpr float kFramesInMotion = 38;
    // The part of the throw still to come, from 1 down to 0. The first die stops at frame 40 and
    // the second at frame 36, and after that the pose no longer changes.
    const float left = std::max(0.0f, 1 - frame / (kFramesInMotion + 2 * side));
    // The square makes the motion slow down towards the end. 720 and 1080 degrees are whole turns,
    // so the first frame equals the last. The dice come to rest at 12 and 192 degrees, opposite
    // each other.
    const float orbit = glm::radians(12 + 90 * (1 - side) - 720 * left * left);
    const float tumble = glm::radians(1080 * left * left);
    // The sine covers 900 degrees for the first die and 540 for the second, which gives five hops
    // and three. It is zero at both ends, and the factor makes the later hops lower.
    const float hop = 3.2f * left * left * std::abs(std::sin(glm::radians((720 + 180 * side) * (1 - left))));

    // The game turns a die's node half round beneath its bone, and expects the first die's +x up, the second's -x.
    const quat atRest = angleAxis(glm::radians(20 + 35 * side), kZ) * angleAxis(glm::radians(90 * side), kY);
    const quat rotation = angleAxis(orbit, kZ) * angleAxis(tumble, normalize(vec3(1, 0.5f * side, 0.3f))) * atRest;
    // The world's up direction as the die sees it. The sum of its parts times half the size is how
    // far a cube reaches down from its centre: 0.95 when it lies flat, about 1.34 on an edge. This
    // keeps a tumbling die from sinking into the floor.
    const vec3 up = abs(conjugate(rotation) * kZ);
    const float height = kWellFloor - kWellOrigin + (up.x + up.y + up.z) * kDieSize / 2 + hop;
    // Swings out from 1.5 to 2.2 halfway through and back to 1.5, so the path closes as well.
    const float radius = 1.5f + 0.7f * std::sin(glm::radians(180 * left));
    return {{radius * std::cos(orbit), radius * std::sin(orbit), height}, rotation};
}

Bone dieBone(std::string name, float side) {
    constexpr int kLastFrame = 50;
    // The last frame lies after both dice have stopped, so the rest pose shows them lying in the
    // well.
    Bone bone{.name = std::move(name), .rest = diePose(kLastFrame, side)};
    for (int frame = 0; frame <= kLastFrame; ++frame)
        bone.frames.push_back(diePose(frame, side));
    return bone;
}

/// One side of a die with round edges, facing +z. The drawing has the six sides in a row.
Mesh dieSide(int pips) {
    constexpr float kRounding = 0.26f;
    // The inner steps fall at 0.73 * 0.95 = 0.69, where the rounding begins, so the middle quad is
    // flat and the outer ones bend.
    constexpr std::array kSteps{-1.0f, -0.73f, 0.73f, 1.0f};
    Mesh mesh;
    for (const float y : kSteps) {
        for (const float x : kSteps) {
            const vec3 onCube = vec3(x, y, 1) * kDieSize / 2.0f;
            // The nearest point of a smaller cube inside. Going out from it by the rounding gives
            // round edges, and on a shared edge two sides arrive at the same points, so they meet
            // without a gap.
            const vec3 core = clamp(onCube, kRounding - kDieSize / 2, kDieSize / 2 - kRounding);
            const vec3 normal = normalize(onCube - core);
            mesh.vertices.push_back({.position = core + normal * kRounding,
                                     .normal = normal,
                                     .uv = {(pips - 0.5f + x / 2) / 6, 0.5f - y / 2},
                                     .color = {vec3(0.3f + 0.7f * normal.z), 1}});
        }
    }
    constexpr size_t kRow = kSteps.size();
    // Sixteen points give nine quads. The last point of each row and the whole last row start
    // none.
    for (size_t i = 0; i + kRow < mesh.vertices.size(); ++i)
        if ((i + 1) % kRow != 0)
            mesh.addQuad(i, i + 1, i + kRow + 1, i + kRow);
    return mesh;
}

Mesh die() {
    // In the order of pips 1 to 6. Opposite turns stand for opposite sides: 1 and 6, 2 and 5, 3
    // and 4, so each pair adds up to seven.
    const std::array sides{turned(-90, kY), turned(180, kY), turned(-90, kX), turned(90, kX), mat4(1), turned(90, kY)};
    Mesh mesh;
    for (int pips = 1; const mat4& side : sides)
        mesh.add(dieSide(pips++).transformed(side));
    return mesh;
}

} // namespace

void makeCentrePiece(Workshop& workshop) {
    const Material lacquer{"desk_s.png"};
    writeModel(workshop, "desk_s.c3t", windBox());
    writeModel(workshop, "desk_sz.c3t", inTableFrame(drapedFromAbove(bezel(), kDrawingWidth)), lacquer);
    // The lid has a picture of its own, so that is stretched over the lid's diameter of 8.6
    // instead of the 20 units that the lacquered parts share.
    const Mesh lid = drapedFromAbove(disc(kWellRadius, kLidHeight), 2 * kWellRadius);
    writeModel(workshop, "desk_h.c3t", inTableFrame(lid), {"desk_h.png"});
    writeModel(workshop, "dicedz.c3t",
               {.pieces = {{"dicedz", {{inTableFrame(drapedFromAbove(well(), kDrawingWidth), kWellOrigin), lacquer}}}},
                .bones = {dieBone("Dummy001", 1), dieBone("Dummy002", -1)}});
    writeModel(workshop, "dice.c3t", die(), {"dice.png"});
}

} // namespace art
