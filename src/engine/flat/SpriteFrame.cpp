/*
 * Finds pictures by name, either in loaded sheets or as files of their own. A sheet's property
 * list is parsed into frames that share one page texture, and a lookup goes through the sheets in
 * order before it reports a miss.
 */
#include "engine/flat/SpriteFrame.h"

#include "engine/flat/PropertyList.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// Pixels become design units: {{10,20},{30,40}} on a page of scale 2 gives 5, 10, 15, 20. Four
// numbers are needed, none of them negative.
Rect parseRect(const char* text, const Texture& page) {
    Vec4 pixels{0};
    demand(std::sscanf(text, " { { %f , %f } , { %f , %f", &pixels.x, &pixels.y, &pixels.z, &pixels.w) == 4 &&
               pixels.x >= 0 && pixels.y >= 0 && pixels.z >= 0 && pixels.w >= 0,
           "a frame has no rectangle");
    const Vec4 units = pixels / page.getScale();
    return {units.x, units.y, units.z, units.w};
}

} // namespace

SpriteFrame SpriteFrame::whole(TextureRef texture) {
    // Measured before the texture is moved away; no texture gives an empty rectangle.
    const Size size = texture ? texture->getSize() : Size{};
    return {std::move(texture), {0, 0, size.width, size.height}};
}

void SpriteFrameCache::addSheet(std::string_view plistPath) {
    if (std::ranges::find(sheets, plistPath, &Sheet::path) != sheets.end())
        return;
    Frames frames = parseAsset(plistPath, [&](const std::string& xml) {
        const PropertyList list(xml);
        const TextureRef page =
            demandImage(plistPath, PropertyList::valueOf(list["metadata"], "textureFileName").child_value());
        Frames found;
        for (const pugi::xml_node name : list["frames"].children("key")) {
            const pugi::xml_node entry = name.next_sibling();
            found[name.child_value()] = {page, parseRect(PropertyList::valueOf(entry, "frame").child_value(), *page),
                                         PropertyList::valueOf(entry, "zoom").text().as_float(1)};
        }
        return found;
    });
    // The newest sheet goes in front, so where two share a frame name it wins.
    sheets.insert(sheets.begin(), {std::string(plistPath), std::move(frames)});
}

void SpriteFrameCache::removeSheet(std::string_view plistPath) {
    std::erase_if(sheets, [&](const Sheet& sheet) { return sheet.path == plistPath; });
}

SpriteFrame SpriteFrameCache::find(std::string_view image) {
    // A slash marks a file path; a name without one is looked for only in the sheets.
    if (image.find('/') != std::string_view::npos)
        return SpriteFrame::whole(TextureCache::get().load(image));
    for (const Sheet& sheet : sheets)
        if (const auto found = sheet.frames.find(image); found != sheet.frames.end())
            return found->second;
    reportMissingAsset(image, "in no loaded sheet");
    return {};
}

} // namespace engine
