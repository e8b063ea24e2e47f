#include "engine/render/Frame.h"

#include "engine/render/DrawState.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// Every OpenGL ES 3 device has this many.
constexpr int kSamples = 4;
} // namespace

// Samples can only be resolved to the place where they lie, so the buffers reach from the window's corner.
Frame::Multisampled::Multisampled(Viewport area) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, area.x + area.width, area.y + area.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

// Where the CPU draws, a clear is dear: none is made that would be drawn over.
void Frame::begin(Viewport area, bool smooth) {
    if (std::exchange(viewport, area) != area || !smooth)
        multisampled.reset();
    glViewport(area.x, area.y, area.width, area.height);
    smoothing = smooth;
    if (smoothing) {
        if (area.hasBars)
            clear(GL_COLOR_BUFFER_BIT);
        if (!multisampled)
            multisampled.emplace(area);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled->framebuffer);
    }
    clear(GL_COLOR_BUFFER_BIT);
}

// Each layer takes a nearer slice of the depth range, which does what clearing the depth between them would.
void Frame::beginLayer(int layer, int count) {
    if (layer == 0)
        clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthRangef(float(count - 1 - layer) / count, float(count - layer) / count);
}

void Frame::endSpace() {
    if (!smoothing)
        return;
    const int right = viewport.x + viewport.width;
    const int top = viewport.y + viewport.height;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(viewport.x, viewport.y, right, top, viewport.x, viewport.y, right, top, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Frame::clear(unsigned buffers) {
    setClip(std::nullopt);
    DrawState{}.apply();
    glClearColor(0, 0, 0, 1);
    glClear(buffers);
}

void Frame::setClip(std::optional<Rect> part) {
    if (!part) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const int left = std::lround(part->x * viewport.width);
    const int right = std::lround((part->x + part->width) * viewport.width);
    const int bottom = std::lround(part->y * viewport.height);
    const int top = std::lround((part->y + part->height) * viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x + left, viewport.y + bottom, right - left, top - bottom);
}

void Frame::finish() {
    glFinish();
}

Image Frame::read() const {
    Image image{.width = viewport.width, .height = viewport.height};
    const std::size_t row = std::size_t(image.width) * Image::kChannels;
    image.rgba.resize(row * image.height);
    glReadPixels(viewport.x, viewport.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());

    // GL's rows run from the bottom.
    const auto rowAt = [&](int y) { return image.rgba.data() + y * row; };
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(rowAt(y), rowAt(y + 1), rowAt(image.height - 1 - y));
    return image;
}

} // namespace engine
