/*
 * Limits drawing and touches to the node's content box. Drawing is clipped to the upright
 * rectangle round a turned box, while touches are tested against the box itself.
 */
#include "engine/widget/Clipper.h"

#include "engine/render/Renderer.h"
#include "engine/widget/Bounds.h"

namespace engine {

void Clipper::visit(Renderer& renderer) {
    if (!isVisible() || !(getCameraMask() & renderer.getCameraFlag()))
        return;
    renderer.pushClip(boundsOf(*this));
    Node::visit(renderer);
    renderer.popClip();
}

bool Clipper::admitsTouch(const Touch& touch) const {
    return covers(*this, touch);
}

} // namespace engine
