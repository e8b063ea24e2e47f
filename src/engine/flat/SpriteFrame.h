#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <string>

namespace engine {

/// A rectangle of a texture, in design units from its top-left corner.
struct SpriteFrame {
    TextureRef texture;
    Rect rect;
};

/// The frames of the loaded sprite sheets.
class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    void addSheet(std::string_view plistPath);
    void removeSheet(std::string_view plistPath);
    /// A name with a folder in it is a whole image file; any other is a frame of a sheet.
    /// One that is missing is reported, and has no texture.
    SpriteFrame find(std::string_view image);
};

} // namespace engine
