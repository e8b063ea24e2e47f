#pragma once

#include "engine/scene/Node.h"

/// A balance on its plate, with the coin at the left end.
engine::Ref<engine::Node> coinPlate(std::int64_t coins, engine::Color textColor);
