#pragma once

#include "core/Recipe.h"

namespace art {

/// "font/game.ttf": the brush face cut down to what the game says and what a player is likely to type.
Recipe gameFontRecipe();

} // namespace art
