#pragma once

#include "core/Recipe.h"

namespace art {

/// Images, sprite sheets and fonts.
Recipes pictureRecipes(const std::filesystem::path& sourceRoot);
/// Tiles, the table and the hand.
Recipes modelRecipes();
/// Effects, music and voices.
Recipes soundRecipes();

} // namespace art
