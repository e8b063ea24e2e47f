/*
 * Turns a node's content size and a colour into textured quads for the renderer. Both painters
 * skip a frame without a texture and a fully transparent colour, then place their quads in the
 * node's own frame and pass its world transform along. The nine-slice painter cuts each axis
 * separately and pairs the resulting columns and rows.
 */
#include "engine/flat/Painting.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

/// Where the three slices of one axis begin and end, in the image and on the node.
struct Cuts {
    std::array<float, 4> image;
    std::array<float, 4> node;
};

// The end pieces keep their length unless the node is shorter than both together; then they shrink
// in proportion and the middle vanishes. For a 100 long image with its middle from 30 to 70, a
// length of 200 cuts the node at 30 and 170, and one of 40 cuts it at 20 and 20. Only the image
// side is divided by the zoom.
Cuts cut(float imageLength, float middleStart, float middleLength, float length, float zoom) {
    const float first = std::clamp(middleStart, 0.0f, imageLength);
    const float last = std::clamp(imageLength - first - middleLength, 0.0f, imageLength - first);
    const float squeeze = first + last > std::max(length, 0.0f) ? length / (first + last) : 1;
    return {{0, first / zoom, (imageLength - last) / zoom, imageLength / zoom},
            {0, first * squeeze, length - last * squeeze, length}};
}

} // namespace

Vec4 tint(Color color, float opacity) {
    return Vec4{color.r, color.g, color.b, kOpaque} * (opacity / (kOpaque * kOpaque));
}

Vec4 tintOf(const Node& node) {
    return tint(node.getColor(), node.getDisplayedOpacity());
}

Quad quadOf(const Texture& texture, Rect part, Rect area, Vec4 color) {
    const auto [width, height] = texture.getSize();
    return {area, {part.x / width, part.y / height, part.width / width, part.height / height}, color};
}

void paintFrame(Renderer& renderer, const Node& node, const SpriteFrame& frame, Vec4 color, Blend blend) {
    if (!frame.texture || color.a == 0)
        return;
    const auto [width, height] = node.getContentSize();
    const Quad quad = quadOf(*frame.texture, frame.rect, {0, 0, width, height}, color);
    renderer.drawQuads(*frame.texture, blend, node.getWorldTransform(), {&quad, 1});
}

void paintNineSlice(Renderer& renderer, const Node& node, const SpriteFrame& frame, Rect capInsets, Vec4 color) {
    if (!frame.texture || color.a == 0)
        return;
    const auto [width, height] = node.getContentSize();
    const Cuts across = cut(frame.size().width, capInsets.x, capInsets.width, width, frame.zoom);
    const Cuts down = cut(frame.size().height, capInsets.y, capInsets.height, height, frame.zoom);

    std::array<Quad, 9> quads;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{frame.rect.x + across.image[column], frame.rect.y + down.image[row],
                            across.image[column + 1] - across.image[column], down.image[row + 1] - down.image[row]};
            // Rows count from the image's top but the node's y grows upwards: a top row 30 high on
            // a node 200 high starts at 170.
            const Rect area{across.node[column], height - down.node[row + 1],
                            across.node[column + 1] - across.node[column], down.node[row + 1] - down.node[row]};
            quads[row * 3 + column] = quadOf(*frame.texture, part, area, color);
        }
    }
    renderer.drawQuads(*frame.texture, kPremultiplied, node.getWorldTransform(), quads);
}

} // namespace engine
