#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A PNG picture that may be too tall for a texture, or too large to keep: it is held in bands, which go with the node.
/// It is anchored at its centre, and is for showing at its own size.
class Poster : public Node {
public:
    /// A file that is missing or malformed is reported, and leaves the poster empty.
    bool init(std::string_view path);

private:
    struct Band {
        Texture texture;
        /// What is shown of the texture, and how far below the poster's top edge. In design units.
        Rect part;
        float top;
    };

    static std::vector<Band> cut(std::string_view file);
    void draw(Renderer& renderer) override;

    std::vector<Band> bands;
};

} // namespace engine
