/*
 * Turns SVG templates into bitmaps. The constructor loads the kit, whose elements are indexed by
 * id, and painting then fills in a drawing's values, parses it, expands the custom elements into
 * plain groups, brings in the kit definitions it refers to and renders it. The order matters:
 * values may stand anywhere in the text, and expansion creates new references. Each painting works
 * on its own parsed copy and only copies from the kit, so one Studio serves many drawings.
 */
#include "pictures/Studio.h"

#include "core/Recipe.h"
#include "pictures/Svg.h"
#include "pictures/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

namespace art {

namespace fs = std::filesystem;
using pugi::xml_node;

namespace {

constexpr double kTilePitch = 124;
constexpr double kGapBetweenSets = 36;

xml_node addGroup(xml_node parent, const std::string& transform) {
    xml_node group = parent.append_child("g");
    group.append_attribute("transform") = transform.c_str();
    return group;
}

/// Each copy lies inside the group of the one before, and so is moved by one more step.
void expandRepeat(xml_node repeat) {
    // The children are listed before any group is added, because the first group goes into the
    // repeat itself and would otherwise be copied too.
    const std::vector<xml_node> children(repeat.begin(), repeat.end());
    xml_node group = repeat;
    // The original children count as the first copy. With a count of 3 and a step of translate(10
    // 0) the copies lie at 0, 10 and 20; without a count the original simply stays.
    for (int i = 1; i < repeat.attribute("count").as_int(); ++i) {
        group = addGroup(group, repeat.attribute("step").value());
        for (const xml_node child : children)
            group.append_copy(child);
    }
}

// Ranks pile up until a letter names their suit. The hand "12m 3p" puts face-1m at 0 and face-2m
// at 124, and the space moves face-3p from 248 to 284.
void expandTiles(xml_node tiles) {
    double x = 0;
    std::string ranks;
    for (const char letter : std::string_view(tiles.attribute("hand").value())) {
        if (letter == ' ') {
            x += kGapBetweenSets;
        } else if (letter >= '0' && letter <= '9') {
            ranks += letter;
        } else {
            for (const char rank : std::exchange(ranks, {})) {
                xml_node tile = addGroup(tiles, fmt::format("translate({})", x));
                // The face comes second so that it is drawn over the tile. Both references are
                // resolved later, by addDefinitions.
                tile.append_child("use").append_attribute("href") = "#tile";
                tile.append_child("use").append_attribute("href") = fmt::format("#face-{}{}", rank, letter).c_str();
                x += kTilePitch;
            }
        }
    }
}

/// The room that an element takes in a stack: what it declares, or else the most that a child of it takes.
double advanceOf(xml_node node) {
    double advance = 0;
    for (const xml_node child : node)
        advance = std::max(advance, advanceOf(child));
    return node.attribute("advance").as_double(advance);
}

// Children that take 10 and 30 are placed at 0 and 10, and the stack itself then takes 40.
void expandStack(xml_node stack) {
    double y = 0;
    // The loop runs over a copy of the list, since each step appends a group to the stack and
    // moves a child out of it.
    for (const xml_node child : std::vector<xml_node>(stack.begin(), stack.end())) {
        addGroup(stack, fmt::format("translate(0 {})", y)).append_move(child);
        y += advanceOf(child);
    }
    // Recorded so that a stack around this one can measure it.
    stack.append_attribute("advance") = y;
}

/// Every id that the elements below `node` declare, and every one that they refer to.
void collectIds(xml_node node, std::set<std::string>& declared, std::vector<std::string>& wanted) {
    // The attributes of the node itself count as well. A reference may be a "#glow" in an href or
    // a value that begins with "url(#glow)"; both ask for "glow".
    for (const auto& attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        if (name == "id")
            declared.emplace(value);
        else if (name == "href" && value.starts_with('#'))
            wanted.emplace_back(value.substr(1));
        else if (value.starts_with("url(#"))
            wanted.emplace_back(value.substr(5, value.find(')') - 5));
    }
    for (const xml_node child : node)
        collectIds(child, declared, wanted);
}

// An ending that is already there is kept, and it decides the format in save: "sky.jpg" becomes a
// JPEG, while "sky" becomes "sky.png".
std::string withEnding(fs::path name) {
    return (name.has_extension() ? name : name += ".png").string();
}

} // namespace

Studio::Studio(const fs::path& kitFolder) {
    for (const auto& file : filesBelow(kitFolder)) {
        try {
            // The kit keeps every parsed document, because the nodes in the definitions are
            // handles into them.
            for (const xml_node node : kit.emplace_back(parse(readFile(file))).document_element())
                if (const char* id = node.attribute("id").value(); !definitions.emplace(id, node).second)
                    throw std::runtime_error(fmt::format("the kit already has a '{}'", id));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
        }
    }
}

std::vector<Picture> Studio::paintFile(const fs::path& file) const try {
    const pugi::xml_document document = parse(readFile(file));
    const xml_node family = document.document_element().child("family");
    std::vector<Picture> pictures;
    // Without a family the drawing gives one picture named after its file, and the loop below
    // finds nothing. With a family only its members are painted.
    if (!family)
        pictures.push_back({withEnding(file.stem()), paint(textOf(document))});
    for (const xml_node member : family.children("member"))
        pictures.push_back(
            {withEnding(member.attribute("name").value()), paint(textOf(document), valuesOf(member, family))});
    return pictures;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
}

Bitmap Studio::paint(std::string_view drawing, const Values& values) const {
    // Values are filled in before parsing, so what they put in must leave the text well-formed.
    const pugi::xml_document document = parse(fillIn(drawing, values));
    const xml_node root = document.document_element();
    expand(root);
    addDefinitions(root);
    return renderSvg(textOf(root), root.attribute("soft").as_bool() ? kSoftPictureScale : kPictureScale);
}

void Studio::expand(xml_node parent) const {
    for (xml_node node : parent) {
        const std::string name = node.name();
        if (name == "place")
            expandStencil(node);
        else if (name == "repeat")
            expandRepeat(node);
        else if (name == "tiles")
            expandTiles(node);
        // The children come after the steps above, so that whatever a stencil, a repeat or a set
        // of tiles has added is expanded as well. A stack has to wait until after this, because it
        // measures children whose advance may only be known once they are expanded. A stencil must
        // not place itself, or this would never end.
        expand(node);
        if (name == "stack")
            expandStack(node);
        if (name == "place" || name == "repeat" || name == "tiles" || name == "stack")
            node.set_name("g");
    }
}

void Studio::expandStencil(xml_node place) const {
    const xml_node stencil = definition(place.attribute("stencil").value());
    // The stencil is filled in as text and parsed into a document of its own, which leaves the
    // kit's element as it was for the next place.
    const pugi::xml_document filled = parse(fillIn(textOf(stencil), valuesOf(place, stencil)));
    // The other attributes were the stencil's values, and must not be taken for styles.
    const std::string transform = place.attribute("transform").as_string("scale(1)");
    place.remove_attributes();
    place.append_attribute("transform") = transform.c_str();
    // Only the stencil's children are copied; the place takes over the part of the element around
    // them.
    for (const xml_node child : filled.document_element())
        place.append_copy(child);
}

// Works through a list of wanted ids until none is left, since a definition may refer to others.
// An id that the drawing declares itself wins over the kit's.
void Studio::addDefinitions(xml_node root) const {
    std::set<std::string> declared;
    std::vector<std::string> wanted;
    collectIds(root, declared, wanted);
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        // This brings in a shared definition only once, and lets definitions that refer to each
        // other come to an end.
        if (declared.contains(id))
            continue;
        xml_node defs = root.prepend_child("defs");
        defs.append_copy(definition(id));
        // The definition is expanded before its ids are collected, so that references made by the
        // expansion are followed too.
        expand(defs);
        collectIds(defs, declared, wanted);
    }
}

xml_node Studio::definition(const std::string& id) const {
    const auto found = definitions.find(id);
    if (found == definitions.end())
        throw std::runtime_error(fmt::format("nothing is named '{}'", id));
    return found->second;
}

} // namespace art
