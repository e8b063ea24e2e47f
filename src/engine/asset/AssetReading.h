#pragma once

#include "engine/core/MissingAssets.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"

#include <stdexcept>

namespace engine {

/// Gives up on the file that `parseAsset` is reading, unless `condition` holds.
inline void demand(bool condition, const char* complaint) {
    if (!condition)
        throw std::invalid_argument(complaint);
}

/// What `parse` makes of a file's content. A file that is missing, or that fails a `demand`, is reported and gives an
/// empty value.
template <class Parse>
std::invoke_result_t<Parse, std::string> parseAsset(std::string_view path, Parse parse) {
    try {
        auto content = Files::get().read(path);
        demand(content.has_value(), "not found");
        return parse(std::move(*content));
    } catch (const std::exception& complaint) {
        reportMissingAsset(path, complaint.what());
        return {};
    }
}

/// Demands the image that a file names relative to itself.
inline TextureRef demandImage(std::string_view file, std::string_view image) {
    demand(!image.empty(), "it names no image");
    TextureRef texture = TextureCache::get().load(std::filesystem::path(file).replace_filename(image).string());
    demand(texture != nullptr, "its image cannot be read");
    return texture;
}

} // namespace engine
