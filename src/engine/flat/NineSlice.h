#pragma once

#include "engine/flat/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that keeps its corners when stretched to its content size. Anchored at its centre.
class NineSlice : public Node {
public:
    /// `capInsets` is the image's stretchable middle, from its top-left corner.
    bool init(std::string_view image, Rect capInsets, Size size);

private:
    void draw(Renderer& renderer) override;

    SpriteFrame frame;
    Rect middle;
};

Ref<NineSlice> nineSlice(std::string_view image, Rect capInsets, Size size);

} // namespace engine
