#include "Catalogue.h"

namespace art {

Recipes pictureRecipes(const std::filesystem::path&) {
    return {};
}

} // namespace art
