/*
 * Owns the two cameras of the table. The hand camera is placed once in `init`, while the desk
 * camera starts from the pose of `resetUI`, flies to the play pose in `moveToPlayPose` and makes a
 * round trip in `closeUp`. Its moves run as actions on the camera, and the first two methods stop
 * whatever is still running there.
 */
#include "table/TableCameras.h"

#include "app/SceneMgr.h"
#include "table/GameLogic.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kAspect = 1024.0f / 578;
constexpr Camera::Perspective kDeskLens{.fieldOfView = 20, .aspect = kAspect, .nearPlane = 10, .farPlane = 500};
// The height follows from the aspect: 47 / (1024 / 578) is about 26.5 units.
constexpr Camera::Orthographic kHandLens{.size = {47, 47 / kAspect}, .nearPlane = 1, .farPlane = 1000};

/// Degrees from the middle of the desk camera's view to its lower edge.
constexpr float kHalfView = kDeskLens.fieldOfView / 2;

Action takePose(float seconds, const CameraPose& pose) {
    return together(moveTo(seconds, pose.position), rotateTo(seconds, pose.rotation));
}

} // namespace

bool TableCameras::init() {
    const float stretchX = 1 / SceneMgr::nRatioX;
    const float stretchY = 1 / SceneMgr::nRatioY;
    deskCamera = add(create<Camera>(kDeskCamera, kDeskLens)).scaled(stretchX, 1);
    handCamera = add(create<Camera>(kHandCamera, kHandLens))
                     .at(-24 * stretchX, 27.8f, 90)
                     .turned(-15.2f, 0, 0)
                     .scaled(stretchX, stretchY);
    resetUI();
    return true;
}

void TableCameras::resetUI() {
    const CameraPose opening = GameLogic::getDeskCameraFirst();
    // A move still under way would otherwise carry the camera off the opening pose again.
    deskCamera->stopAllActions();
    deskCamera->setPosition3D(opening.position);
    deskCamera->setRotation3D(opening.rotation);
}

void TableCameras::moveToPlayPose(std::function<void(float)> onApproach) {
    const CameraPose start{deskCamera->getPosition3D(), deskCamera->getRotation3D()};
    const CameraPose play = GameLogic::getDeskCamera();
    // Already has the play pose's x and y but only 60% of the way in z: from z = 100 to 50 it lies
    // at 70.
    const Vec3 midway{play.position.x, play.position.y, glm::mix(start.position.z, play.position.z, 0.6f)};
    const float distance = start.position.z - play.position.z;

    // The point of the table top at the lower edge of the view stays there until the play pitch is reached.
    const float pinnedZ =
        start.position.z + (start.position.y - kTableTop) / std::tan(glm::radians(start.rotation.x - kHalfView));
    // Runs beside the moves and derives the pitch from where the camera is. With the camera 86.6
    // above the table top and 50 behind the pinned point, the angle down to that point is 60
    // degrees, so the pitch is 10 - 60 = -50. `max` keeps it from dropping below the play pitch,
    // and on arrival the exact play pitch is set.
    const auto track = [=, onApproach = std::move(onApproach)](Node& camera, float progress) {
        const Vec3 at = camera.getPosition3D();
        const float pitch = kHalfView - glm::degrees(std::atan2(at.y - kTableTop, at.z - pinnedZ));
        // A start at the play pose's own z would divide by zero below, so it counts as arrived.
        const bool arrived = progress >= 1 || distance == 0;
        camera.setRotation3D({arrived ? play.rotation.x : std::max(pitch, play.rotation.x), 0, 0});
        onApproach(arrived ? 0 : (at.z - play.position.z) / distance);
    };

    deskCamera->stopAllActions();
    // The two moves last 0.24 + 0.16 = 0.4 s, which the tween must match to follow the camera to
    // its end.
    deskCamera->run(together(sequence(easeSineIn(moveTo(0.24f, midway)), easeSineOut(moveTo(0.16f, play.position))),
                             tween(0.4f, track)));
}

void TableCameras::closeUp(Vec3 point) {
    const CameraPose before{deskCamera->getPosition3D(), deskCamera->getRotation3D()};
    // The offsets are 80 * sin 75 and 80 * cos 75 degrees, so a new pitch needs new offsets to
    // keep the tile in the centre.
    const CameraPose above{point + Vec3{0, 77.27406f, 20.705526f}, {-75, 0, 0}}; // 80 units back along its sight
    deskCamera->run(sequence(takePose(0.3f, above), delay(1), takePose(0.3f, before)));
}
