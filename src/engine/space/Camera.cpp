/*
 * Combines a lens with the node's world transform to map points between world and screen. While
 * running, the camera is listed in its scene for findCamera.
 */
#include "engine/space/Camera.h"

#include "engine/scene/Director.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_projection.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

/// The design area as a viewport whose y runs down from the top edge.
Vec4 screenArea() {
    const auto [width, height] = Director::get().getWinSize();
    // glm scales a height between 0 and 1 by -height and adds height: at 720, the bottom edge
    // gives 720 and the top edge 0.
    return {0, height, width, -height};
}

} // namespace

bool Camera::init(unsigned cameraFlag, const Perspective& lens) {
    flag = cameraFlag;
    projection = glm::perspective(glm::radians(lens.fieldOfView), lens.aspect, lens.nearPlane, lens.farPlane);
    return true;
}

bool Camera::init(unsigned cameraFlag, const Orthographic& lens) {
    flag = cameraFlag;
    projection = glm::ortho(0.0f, lens.size.width, 0.0f, lens.size.height, lens.nearPlane, lens.farPlane);
    return true;
}

Mat4 Camera::getViewProjection() const {
    return projection * glm::inverse(getWorldTransform());
}

Vec2 Camera::project(Vec3 world) const {
    return glm::project(world, Mat4{1}, getViewProjection(), screenArea());
}

Vec3 Camera::unproject(Vec3 screen) const {
    return toWorld(glm::unProject(screen, Mat4{1}, projection, screenArea()));
}

void Camera::onEnter() {
    getScene()->cameras.push_back(this);
}

void Camera::onExit() {
    // The scene can still be found, because removeFromParent stops the node before detaching it.
    std::erase(getScene()->cameras, this);
}

} // namespace engine
