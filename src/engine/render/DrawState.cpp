#include "engine/render/DrawState.h"

#include <GLES3/gl3.h>

#include <array>

namespace engine {

namespace {

/// In the order of `Blend::Factor`.
constexpr std::array<GLenum, 4> kFactors{GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA};

/// Towards the camera: by the depth that one pixel of the surface spans, and by steps of the depth buffer.
constexpr float kSurfaceSlopeOffset = -1;
constexpr float kSurfaceStepOffset = -16;

void enable(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

} // namespace

void DrawState::apply() const {
    enable(GL_CULL_FACE, cull != Cull::None);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
    enable(GL_DEPTH_TEST, depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depthWrite);
    enable(GL_POLYGON_OFFSET_FILL, onSurface);
    glPolygonOffset(kSurfaceSlopeOffset, kSurfaceStepOffset);
    glColorMask(colorWrite, colorWrite, colorWrite, colorWrite);
    enable(GL_BLEND, blend.has_value());
    // The frame keeps its alpha of 1, so that a compositor never sees through it.
    if (blend)
        glBlendFuncSeparate(kFactors[int(blend->source)], kFactors[int(blend->destination)], GL_ZERO, GL_ONE);
}

} // namespace engine
