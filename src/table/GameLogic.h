#pragma once

#include "engine/scene/Node.h"
#include "table/TableFrame.h"

#include <optional>

namespace engine {
class Camera;
}

struct CameraPose {
    engine::Vec3 position;
    engine::Vec3 rotation;
};

/// The table's stateless helpers. Those that take a camera look for it in the running scene when given none, and
/// answer nothing when it has none.
namespace GameLogic {

/// The desk camera's pose at the start of a hand, and during play, fitted to the window's aspect.
CameraPose getDeskCameraFirst();
CameraPose getDeskCamera();

/// A screen point (y from the top edge) carried onto the plane in which the local hand stands.
std::optional<engine::Vec3> screenPos2handCameraPos(engine::Vec2 screen, const engine::Camera* camera = nullptr);
/// A world point as a position for a 2D node.
std::optional<engine::Vec2> deskCameraPos2screenPos(engine::Vec3 world, const engine::Camera* camera = nullptr);
std::optional<engine::Vec2> handCameraPos2screenPos(engine::Vec3 world, const engine::Camera* camera = nullptr);

/// The tile's cell in the flat tile atlas.
engine::Rect getMahTextureRect(int card);
/// Shuffles with the game's one generator.
void randCardData(Cards& cards);
/// The tiles of the meld that an action code makes with `card`; none for a code that makes no meld.
Cards getComboCard(int code, int card);
/// Calls `function` every `interval` seconds, until the node's actions are stopped.
void scheduleByAction(engine::Node& node, std::function<void()> function, float interval, bool callFirst);

} // namespace GameLogic
