#include "Catalogue.h"

namespace art {

Recipes soundRecipes() {
    return {};
}

} // namespace art
