#pragma once

#include "engine/flat/Sprite.h"

/// The lobby's painting, over the whole screen. It keeps its proportions, and loses what there is no room for.
engine::Ref<engine::Sprite> lobbyBackdrop();
