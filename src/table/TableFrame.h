#pragma once

#include "engine/core/Types.h"
#include "rules/Types.h"

#include <string>
#include <string_view>
#include <vector>

// The frame in which the table is built: y is up, and the local player sits at +z. Seat s is turned s quarter turns.

using rules::Cards;
using rules::kSeatCount;

inline constexpr int kLocalSeat = rules::kPlayerSeat;
inline constexpr float kTableTop = 13.1f;
/// How far from the centre every seat's concealed tiles stand.
inline constexpr float kRowDistance = 35;

/// The extents of a tile that lies in a row: along the row, upward, and across the row.
struct TileSize {
    float width;
    float thickness;
    float height;
};
inline constexpr TileSize wallTileSize{2.707f, 1.895f, 3.599f};

/// The perspective camera that draws the table.
inline constexpr unsigned kDeskCamera = engine::CameraFlag::kUser1;
/// The orthographic camera that draws the local player's standing tiles.
inline constexpr unsigned kHandCamera = engine::CameraFlag::kUser2;
/// Where the hand camera looks: 15.2 degrees down.
inline constexpr engine::Vec3 kHandCameraDirection{0, -0.2621892f, -0.9650165f};

/// A light shines on the objects that share a bit with it.
namespace LightGroup {
inline constexpr unsigned kUnlit = 0;
inline constexpr unsigned kTiles = 1;
inline constexpr unsigned kLocalTiles = 2;
inline constexpr unsigned kFurniture = 4;
inline constexpr unsigned kDiscards = 8;
inline constexpr unsigned kHands = 16;
inline constexpr unsigned kSpare = 32;
} // namespace LightGroup

/// The sprites of one material share their lights and their camera, so each group of tiles has its own.
namespace TileMaterial {
inline constexpr std::string_view kDefault = "mahBatch_optimize.material";
inline constexpr std::string_view kLocalHand = "mahBatch_optimize_Hand.material";
inline constexpr std::string_view kDiscards = "mahBatch_optimize_OutMah.material";
inline constexpr std::string_view kCloseUp = "mahBatch_optimize_Other.material";
inline constexpr std::string_view kShadow = "shadowBatch.material";
} // namespace TileMaterial

/// The seconds that so many frames of the hands' clips take. Tiles keep time with the hands that move them.
constexpr float clipFrames(float count) {
    return count / 30;
}

/// The seconds that so many screen frames take.
constexpr float frames(float count) {
    return count / 60;
}
