// The large characters that are stamped over the table. Each starts to play as soon as it is on the screen.
#pragma once

#include "engine/scene/Node.h"

namespace client {

/// The stamp of a chow, a pung or a kong. It removes itself.
engine::Ref<engine::Node> claimBanner(int operateCode);
/// These two stay.
engine::Ref<engine::Node> winBanner(bool selfDrawn);
engine::Ref<engine::Node> drawBanner();

} // namespace client
