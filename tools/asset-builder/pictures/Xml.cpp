/*
 * Wraps pugixml to parse markup, print a node back as text and gather attributes into the map that
 * placeholders are filled from.
 */
#include "pictures/Xml.h"

#include <fmt/format.h>

#include <sstream>

namespace art {

using pugi::xml_node;

pugi::xml_document parse(std::string_view xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    return document;
}

std::string textOf(xml_node node) {
    std::ostringstream text;
    // The raw format adds no indentation or line breaks.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

Values valuesOf(xml_node node, xml_node defaults) {
    Values values;
    // The order matters: emplace leaves an existing key alone, so the node's own attributes must
    // go in before the defaults.
    for (const xml_node source : {node, defaults})
        for (const auto& attribute : source.attributes())
            values.emplace(attribute.name(), attribute.value());
    return values;
}

} // namespace art
