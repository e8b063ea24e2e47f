#pragma once

#include "engine/asset/AssetReading.h"

#include <pugixml.hpp>

namespace engine {

/// An XML property list. In its dictionaries each value follows its key.
class PropertyList {
public:
    explicit PropertyList(const std::string& xml) {
        demand(document.load_buffer(xml.data(), xml.size()) && root(), "not a property list");
    }

    pugi::xml_node root() const { return document.child("plist").child("dict"); }

    /// An empty node when the key is absent.
    static pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
        for (const pugi::xml_node entry : dictionary.children("key"))
            if (entry.child_value() == key)
                return entry.next_sibling();
        return {};
    }
    pugi::xml_node operator[](std::string_view key) const { return valueOf(root(), key); }

private:
    pugi::xml_document document;
};

} // namespace engine
