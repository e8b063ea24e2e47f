#include "Catalogue.h"
#include "models/Table.h"
#include "models/Tiles.h"

namespace art {

Recipes modelRecipes() {
    return {{.name = "models/tiles", .make = makeTiles},
            {.name = "models/table", .make = makeTable},
            {.name = "models/centre-piece", .make = makeCentrePiece}};
}

} // namespace art
