/*
 * Finds a camera by its exact flag; Camera::onEnter and onExit keep the list it searches.
 */
#include "engine/scene/Scene.h"

#include "engine/space/Camera.h"

#include <algorithm>

namespace engine {

Camera* Scene::findCamera(unsigned flag) const {
    const auto found = std::ranges::find(cameras, flag, &Camera::getFlag);
    return found == cameras.end() ? nullptr : *found;
}

} // namespace engine
