#pragma once

#include "pictures/Sheet.h"
#include "pictures/Template.h"

#include <pugixml.hpp>

#include <list>

namespace art {

/// The folder of assets/ whose definitions every drawing may use. A recipe that draws lists it among its sources.
constexpr const char* kDrawingKit = "kit";

/// Turns our drawings into pictures. A drawing is SVG with the few additions that docs/assets.md describes.
class Studio {
public:
    explicit Studio(const std::filesystem::path& kitFolder);

    /// The picture of a drawing's file, or one for each member if it is a family.
    std::vector<Picture> paintFile(const std::filesystem::path& file) const;
    /// The picture of a drawing with these values filled in.
    Bitmap paint(std::string_view drawing, const Values& values = {}) const;

private:
    void expand(pugi::xml_node parent) const;
    void expandStencil(pugi::xml_node place) const;
    void addDefinitions(pugi::xml_node root) const;
    pugi::xml_node definition(const std::string& id) const;

    std::list<pugi::xml_document> kit;
    std::map<std::string, pugi::xml_node> definitions;
};

} // namespace art
