#pragma once

#include "pictures/Template.h"

#include <pugixml.hpp>

namespace art {

/// Throws if the text is not well formed.
pugi::xml_document parse(std::string_view xml);
/// The markup of `node` and all that is in it.
std::string textOf(pugi::xml_node node);
/// The attributes of `node`, and those of `defaults` that it lacks.
Values valuesOf(pugi::xml_node node, pugi::xml_node defaults);

} // namespace art
