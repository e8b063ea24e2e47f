/*
 * Takes the design size once, at construction; nothing here follows later changes.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(Director::get().getWinSize());
}

} // namespace engine
