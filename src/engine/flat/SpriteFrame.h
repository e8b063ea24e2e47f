#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// A rectangle of a texture, in design units from its top-left corner.
struct SpriteFrame {
    /// All of a texture, which may be null.
    static SpriteFrame whole(TextureRef texture);

    /// How large it is shown.
    Size size() const { return {rect.width * zoom, rect.height * zoom}; }

    TextureRef texture;
    Rect rect;
    /// A soft picture is stored small, and enlarged by this much.
    float zoom = 1;
};

/// The frames of the loaded sprite sheets.
class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    void addSheet(std::string_view plistPath);
    void removeSheet(std::string_view plistPath);
    /// A name with a folder in it is a whole image file; any other is a frame of a sheet.
    /// One that is missing is reported, and has no texture.
    SpriteFrame find(std::string_view image);

private:
    using Frames = std::map<std::string, SpriteFrame, std::less<>>;
    struct Sheet {
        std::string path;
        Frames frames;
    };

    /// The latest first: it hides a frame of the same name only while it is loaded.
    std::vector<Sheet> sheets;
};

} // namespace engine
