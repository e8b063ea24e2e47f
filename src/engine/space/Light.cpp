/*
 * A light adds itself to its scene's `lights` on entering and removes itself on leaving.
 */
#include "engine/space/Light.h"

#include "engine/scene/Scene.h"

namespace engine {

bool Light::init(const Settings& value) {
    settings = value;
    return true;
}

void Light::onEnter() {
    getScene()->lights.push_back(this);
}

void Light::onExit() {
    std::erase(getScene()->lights, this);
}

} // namespace engine
