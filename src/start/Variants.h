#pragma once

#include "app/Screens.h"

/// The games of the lobby, one row each.
std::vector<Variant> listVariants();
