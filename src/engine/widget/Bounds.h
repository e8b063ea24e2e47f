#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The upright rectangle round a 2D node's content box, in design units.
Rect boundsOf(const Node& node);
/// Whether a touch is on a node's content box, as the camera that draws the node shows it.
bool covers(const Node& node, const Touch& touch);

} // namespace engine
