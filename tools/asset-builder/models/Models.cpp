#include "Catalogue.h"

namespace art {

Recipes modelRecipes() {
    return {};
}

} // namespace art
