#pragma once

#include "engine/flat/SpriteFrame.h"
#include "engine/render/Renderer.h"

namespace engine {

class Node;

/// A colour at an opacity, premultiplied.
Vec4 tint(Color color, float opacity);
/// The node's colour at its displayed opacity.
Vec4 tintOf(const Node& node);

/// The quad that shows a part of a texture, given in design units from its top-left corner, over `area`.
Quad quadOf(const Texture& texture, Rect part, Rect area, Vec4 color);

/// These draw over the node's content box, and nothing where the frame has no texture.
void paintFrame(Renderer& renderer, const Node& node, const SpriteFrame& frame, Vec4 color, Blend blend);
void paintNineSlice(Renderer& renderer, const Node& node, const SpriteFrame& frame, Rect capInsets, Vec4 color);

} // namespace engine
