#include "models/hand/Gesture.h"

// The frames of the keys are tied to what the table view does to its tiles meanwhile; each gesture says what that is.
namespace art::hand {

namespace {

// Shapes of the hand, from the thumb to the little finger.
constexpr Bends kRelaxed{{{30, 22, 14}, {4, 12, 18}, {0, 17, 24}, {-4, 21, 28}, {-10, 22, 30}}};
constexpr Bends kSpread{{{38, 20, 8}, {9, 6, 12}, {0, 14, 16}, {-8, 16, 18}, {-20, 6, 16}}};
constexpr Bends kPinching{{{20, 40, 15}, {2, 28, 28}, {0, 32, 32}, {-3, 16, 37}, {-11, 3, 35}}};
constexpr Bends kPointing{{{28, 20, 22}, {2, 24, 14}, {0, 24, 20}, {-3, 16, 38}, {-12, 6, 38}}};

/// The same grasp with the fingers just off the subject.
constexpr Grasp loosened(Grasp grasp, vec3 fingers, vec3 thumb) {
    grasp.bends[Index] -= Bend(-3, 6, 9);
    grasp.bends[Ring] -= Bend(2, 6, 9);
    grasp.index += fingers;
    if (grasp.middle)
        *grasp.middle += fingers;
    if (grasp.thumb)
        *grasp.thumb += thumb;
    return grasp;
}

constexpr Grasp kAtEase{{8, 20, -10}, kRelaxed, {0, 3.5f, -2}};
constexpr Grasp kFlourish{{10, 16, -16}, kSpread, {0, 7.5f, -3}};

/// A lying tile, held by its ends. The fingers stay above its far edge, where the next row may lie.
constexpr Grasp byTheEnds(float halfLength, float top) {
    return {.turn = {4, 23, -10},
            .bends = kPinching,
            .index = {-0.7f, top + 0.5f, -halfLength - 0.1f},
            .thumb = vec3(-0.3f, top - 0.2f, halfLength + 0.68f),
            .middle = vec3(0.85f, top + 0.56f, -halfLength - 0.3f)};
}
constexpr Grasp letGo(const Grasp& grasp) {
    return loosened(grasp, {0, 1.2f, -0.9f}, {-0.7f, 0.7f, 0.7f});
}

const Transform kFaceUp{.rotation = turnOf({180, 0, 0})};
const Transform kStanding{.rotation = turnOf({-90, 0, 0})};

// The origin of a discard is the centre of its cell. The game scales the tile in the grip along other axes than the
// tiles of the pile, which the grip makes up for.
const Transform kDiscard{.rotation = kFaceUp.rotation, .scale = {1, 1.2f / 1.3f, 1.3f / 1.2f}};
constexpr Grasp kHoldDiscard = byTheEnds(2.34f, 1.14f);
constexpr vec3 kWithdrawn{5, 5, 14};

/// Set down at once; let go at 7.
Gesture placeDiscard() {
    return {{{0, kHoldDiscard, {3.5f, 6.5f, 13}, {16, 6, 0}},
             {3, kHoldDiscard, {1, 3.6f, 3.6f}, {9, 2, 0}},
             {.frame = 6, .grasp = kHoldDiscard},
             {8, kHoldDiscard},
             {10, letGo(kHoldDiscard)},
             {.frame = 15, .grasp = kAtEase, .away = kWithdrawn}},
            kDiscard};
}

/// Put down beside its cell at 30, and pushed home by 41.
Gesture slideDiscard() {
    constexpr vec3 kBeside{4.2f, 0, 0.5f};
    constexpr Grasp kPush{
        .turn = {-6, 34, -10}, .bends = kPointing, .index = {0.1f, 1.72f, -0.2f}, .middle = vec3(1.2f, 1.72f, -1.2f)};
    return {{{25, kHoldDiscard, {8, 6, 11}, {14, -4, 0}},
             {28, kHoldDiscard, {5, 2.8f, 3}, {7, -10, 0}},
             {30, kHoldDiscard, kBeside, {0, -12, 0}},
             {31, kHoldDiscard, kBeside, {0, -12, 0}},
             {34, kPush, kBeside - vec3(0.3f, 0, 0.1f), {0, -9, 0}},
             {40, kPush},
             {42, kPush},
             {.frame = 45, .grasp = kAtEase, .away = {0.6f, 0.8f, 1.5f}},
             {.frame = 50, .grasp = kAtEase, .away = kWithdrawn}},
            kDiscard};
}

/// Knocked on its near edge at 65, shown for a moment, and snapped flat by 76.
Gesture snapDiscard() {
    constexpr Grasp kOnEdge{.turn = {-30, 26, -9},
                            .bends = kPinching,
                            .index = {-0.7f, 1.25f, -2.95f},
                            .thumb = vec3(-0.7f, 1.98f, 1.3f),
                            .middle = vec3(0.85f, 1.25f, -3.0f)};
    Grasp pressed = kHoldDiscard;
    pressed.turn = {-8, 26, -2};
    pressed.thumb = kOnEdge.thumb;
    return {{{60, kOnEdge, {3, 8, 12}, {44, 6, 0}},
             {63, kOnEdge, {0.6f, 4.4f, 2.8f}, {42, 2, 0}},
             {65, kOnEdge, {0, 1.2f, 1.2f}, {38, 0, 0}},
             {71, kOnEdge, {0, 1.33f, 1.5f}, {45, 0, 0}},
             {.frame = 75, .grasp = pressed, .pace = Pace::Striking},
             {77, pressed},
             {80, letGo(pressed)},
             {.frame = 85, .grasp = kAtEase, .away = kWithdrawn}},
            kDiscard};
}

/// Raised high, slammed down at 96 and let go at 98, with a flourish.
Gesture slamDiscard() {
    return {{{90, kHoldDiscard, {3, 8, 10}, {18, 6, -6}},
             {93, kHoldDiscard, {1.2f, 12, 3.5f}, {34, 3, -10}},
             {.frame = 96, .grasp = kHoldDiscard, .pace = Pace::Striking},
             {99, kHoldDiscard},
             {101, letGo(kHoldDiscard)},
             {.frame = 105, .grasp = kFlourish, .away = {1.5f, 0.5f, 2.5f}},
             {.frame = 112, .grasp = kAtEase, .away = kWithdrawn + vec3(0, 2, 2)}},
            kDiscard};
}

/// The origin is 6.5 below the middle of the table. The dice are wound up in their well and leap at 138.
Gesture throwDice() {
    constexpr vec3 kDice{0, 7.1f, 0};
    constexpr Grasp kOnDice{.turn = {-2, 18, -2},
                            .bends = kPinching,
                            .index = {0.2f, 0.6f, -1.3f},
                            .thumb = vec3(-1.5f, 0.7f, 0.9f),
                            .middle = vec3(1.7f, 0.6f, -0.9f)};
    return {{{.frame = 120, .grasp = kAtEase, .at = kDice, .away = {6, 6, 20}},
             {.frame = 128, .grasp = letGo(kOnDice), .at = kDice, .away = {0.3f, 1.2f, 1}},
             {131, kOnDice, kDice},
             {135, kOnDice, kDice, {0, -22, 0}},
             {.frame = 138, .grasp = kOnDice, .at = kDice, .tilt = {0, 14, 0}, .pace = Pace::Striking},
             {.frame = 142, .grasp = kFlourish, .at = kDice, .tilt = {0, 18, 0}, .away = {4, 0, 5}},
             {.frame = 147, .grasp = kFlourish, .at = kDice, .tilt = {0, 10, 0}, .away = {6, 1, 10}},
             {.frame = 155, .grasp = kAtEase, .at = kDice, .away = {9, 6, 24}}}};
}

/// The origin is the centre of a wall tile, which hops and rolls over toward the hand from 168 to 181.
Gesture turnIndicator() {
    // It is usually the lower tile of its stack, so the hand comes down steeply between the wall and the row.
    constexpr Grasp kHold{
        .turn = {-18, 30, -4}, .bends = kPinching, .index = {0, 1.1f, -2.35f}, .thumb = vec3(0.1f, 1.25f, 2.35f)};
    constexpr Grasp kFlick{.turn = {-4, 30, -14}, .bends = kPinching, .index = {0.3f, 3.3f, -0.2f}};
    constexpr Grasp kTap{
        .turn = {-14, 40, -10}, .bends = kPointing, .index = {0.6f, 1.53f, 0.2f}, .thumb = vec3(2.6f, 3.9f, 3.8f)};
    return {{{.frame = 160, .grasp = kAtEase, .away = {5, 6, 9}},
             {165, loosened(kHold, {0.3f, 1.2f, -0.9f}, {0.2f, 1, 0.5f})},
             {167, kHold},
             {168, kHold},
             {.frame = 172, .grasp = kFlick, .away = {0, 0.6f, -0.4f}},
             {.frame = 176, .grasp = kFlourish, .away = {3, 1.5f, 2}},
             {.frame = 181, .grasp = kTap, .pace = Pace::Striking},
             {182, kTap},
             {.frame = 185, .grasp = kAtEase, .away = {2.5f, 3.5f, 3}},
             {.frame = 188, .grasp = kAtEase, .away = {6, 6, 11}}}};
}

/// The origin is the centre of a standing tile, which is in the grip from 206 to 232. The game carries the hand along
/// the row from 213 to 218, and the row has made room by 228.
Gesture insertTile() {
    constexpr Grasp kHold{.turn = {-2, 16, -8},
                          .bends = kPinching,
                          .index = {-0.6f, 1.3f, -1.62f},
                          .thumb = vec3(-0.2f, 1.0f, 1.76f),
                          .middle = vec3(0.8f, 1.3f, -1.62f)};
    return {{{.frame = 195, .grasp = kAtEase, .away = {4, 5, 11}},
             {.frame = 202, .grasp = letGo(kHold), .away = {0, 0.6f, 0.2f}},
             {205, kHold},
             {206, kHold},
             {213, kHold, {0, 4.9f, 0}, {5, 0, -4}},
             {219, kHold, {0, 5.3f, 0}, {5, 0, 7}},
             {225, kHold, {0, 4.3f, 0}},
             {231, kHold},
             {233, kHold},
             {235, letGo(kHold)},
             {.frame = 239, .grasp = kAtEase, .away = {3, 4, 9}}},
            kStanding};
}

/// The origin is the centre of the last tile, which the game slides up to the row, with the hand, from 255 to 260.
Gesture nudgeTile() {
    constexpr Grasp kNudge{
        .turn = {-8, 40, -16}, .bends = kPointing, .index = {1.7f, 2.45f, 0.5f}, .middle = vec3(2.1f, 1.5f, -0.7f)};
    return {.keys = {{.frame = 245, .grasp = kAtEase, .away = {8, 4, 11}},
                     {.frame = 252, .grasp = kNudge, .away = {1.4f, 0.4f, 0.3f}},
                     {255, kNudge},
                     {260, kNudge},
                     {.frame = 263, .grasp = kAtEase, .away = {3, 1.5f, 3}},
                     {.frame = 270, .grasp = kAtEase, .away = {8, 6, 29}},
                     {.frame = 271, .grasp = kAtEase, .away = {9, 6.5f, 34}}},
            .vanishes = true};
}

/// The origin is on the felt under the last tile of a row. The row is drawn back from 291 to 296, and falls on its
/// back from 298 to 304. The other end is taken by this hand's mirror image.
Gesture layDownRow() {
    constexpr vec3 kUpright{0, 1.98f, 0};
    constexpr vec3 kDrawnBack{0, 1.98f, 1.98f};
    constexpr vec3 kLying{0, 1.04f, 0};
    constexpr Grasp kHold{.turn = {2, 30, -22},
                          .bends = kPinching,
                          .index = {0.3f, 2.5f, -0.8f},
                          .thumb = vec3(-0.4f, 0.9f, 1.76f),
                          .middle = vec3(2.08f, 1.1f, -0.4f)};
    constexpr Grasp kTipping{.turn = {0, 30, -20},
                             .bends = kPinching,
                             .index = {0.4f, 1.75f, -1.9f},
                             .thumb = vec3(-0.4f, 1.9f, 0.9f),
                             .middle = vec3(2.08f, 0.6f, -0.9f)};
    constexpr Grasp kPress{.turn = {0, 30, -16},
                           .bends = kPinching,
                           .index = {0.5f, 1.5f, -2.2f},
                           .thumb = vec3(-0.6f, 1.76f, 1.0f),
                           .middle = vec3(2.08f, 0.5f, -1.2f)};
    return {{{.frame = 280, .grasp = kAtEase, .at = kUpright, .away = {6, 4, 11}},
             {.frame = 287, .grasp = letGo(kHold), .at = kUpright, .away = {0.7f, 0, 0.3f}},
             {290, kHold, kUpright},
             {291, kHold, kUpright},
             {296, kHold, kDrawnBack},
             {298, kHold, kDrawnBack},
             {301, kTipping, (kDrawnBack + kLying) / 2.0f},
             {304, kPress, kLying},
             {306, kPress, kLying},
             {309, letGo(kPress), kLying},
             {.frame = 314, .grasp = kAtEase, .at = kLying, .away = kWithdrawn}}};
}

/// The origin is on the felt under the winning tile, which lands at 330. That frame alone also carries the tile of an
/// added kong, whose centre is then the origin; the grasp is low enough to suit both.
Gesture showWinningTile() {
    constexpr vec3 kLying{0, 1.04f, 0};
    Grasp hold = byTheEnds(1.98f, 0.5f);
    hold.index.z = hold.middle->z = -2.5f;
    return {{{320, hold, {2, 7, 8}, {24, 6, -6}},
             {326, hold, {0.8f, 12, 2.5f}, {38, 3, -10}},
             {.frame = 330, .grasp = hold, .at = kLying, .pace = Pace::Striking},
             {332, hold, kLying},
             {335, letGo(hold), kLying},
             {.frame = 340, .grasp = kAtEase, .at = kLying, .away = kWithdrawn}},
            kFaceUp};
}

/// The meld appears at 359 with the centre of its leftmost tile at (0, 0, 5), and has slid into place at 367.
Gesture placeMeld() {
    constexpr vec3 kStart{0, 0, 5};
    constexpr vec3 kPlace = kStart + vec3(6.5f, 0, 1);
    constexpr Grasp kOnMeld{.turn = {2, 8, -4},
                            .bends = {{{20, 40, 15}, {8, 24, 22}, {0, 26, 24}, {-8, 26, 24}, {-20, 18, 20}}},
                            .index = {0.5f, 1.58f, -1.0f},
                            .thumb = vec3(-0.6f, 0.7f, 2.9f),
                            .middle = vec3(3.2f, 1.59f, -1.5f),
                            .ring = vec3(5.8f, 1.56f, -1.0f)};
    return {{{.frame = 350, .grasp = kAtEase, .at = kStart, .away = {0, 6, 22}},
             {.frame = 356, .grasp = letGo(kOnMeld), .at = kStart, .away = {0, 1, 1.5f}},
             {359, kOnMeld, kStart},
             {.frame = 367, .grasp = kOnMeld, .at = kPlace, .pace = Pace::Shoving},
             {.frame = 370, .grasp = letGo(kOnMeld), .at = kPlace, .away = {1, 2, 4}}}};
}

/// Seen from straight ahead, so the hand comes from the right. It turns the tile over between finger and thumb, sets it
/// on the origin at 410, and is out of the picture when the row's own tile takes over at 417.
Gesture showDrawnTile() {
    constexpr Grasp kHold{.turn = {42, 78, 4},
                          .bends = {{{20, 40, 15}, {0, 52, 22}, {0, 40, 32}, {-3, 26, 32}, {-10, 4, 26}}},
                          .index = {-0.2f, 2.58f, 0},
                          .thumb = vec3(0.9f, -2.8f, 0.2f)};
    constexpr vec3 kShown{-15, 9, 5};
    return {.keys = {{.frame = 380, .grasp = kHold, .at = {-1, 8, 5}, .tilt = {0, 0, -18}, .twirl = {0, 180, 0}},
                     {.frame = 388, .grasp = kHold, .at = kShown, .tilt = {0, 0, -4}, .twirl = {0, 165, 0}},
                     {396, kHold, kShown + vec3(-0.6f, 0.6f, 0), {-8, 0, 4}},
                     {400, kHold, kShown + vec3(0, 1, 0), {-8, 0, 0}},
                     {407, kHold, {-0.8f, 4.8f, 1.5f}},
                     {410, kHold},
                     {411, kHold},
                     {.frame = 413, .grasp = loosened(kHold, {0, 1, 0}, {0.5f, -0.6f, 0}), .away = {3, 0, 0}},
                     {.frame = 417, .grasp = letGo(kHold), .away = {32, -5, 0}}},
            .tile = kStanding,
            .shoulder = {60, -22, 14}};
}

} // namespace

std::vector<Gesture> repertoire() {
    return {placeDiscard(), slideDiscard(), snapDiscard(), slamDiscard(),     throwDice(), turnIndicator(),
            insertTile(),   nudgeTile(),    layDownRow(),  showWinningTile(), placeMeld(), showDrawnTile()};
}

} // namespace art::hand
