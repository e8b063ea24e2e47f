/*
 * Lists the model recipes by pairing each name with the function that makes its files; building
 * the list runs none of them.
 */
#include "Catalogue.h"
#include "models/Table.h"
#include "models/Tiles.h"
#include "models/hand/Hand.h"

namespace art {

Recipes modelRecipes() {
    return {{.name = "models/hand", .make = hand::makeHand},
            {.name = "models/tiles", .make = makeTiles},
            {.name = "models/table", .make = makeTable},
            {.name = "models/centre-piece", .make = makeCentrePiece}};
}

} // namespace art
