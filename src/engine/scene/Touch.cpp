/*
 * Flips y: at a height of 720, 100 becomes 620.
 */
#include "engine/scene/Touch.h"

#include "engine/scene/Director.h"

namespace engine {

Vec2 Touch::getLocationInView() const {
    return {location.x, Director::get().getWinSize().height - location.y};
}

} // namespace engine
