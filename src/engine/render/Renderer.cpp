/*
 * Turns a scene into lists of commands, then plays them to the GPU. record visits the scene once
 * per camera, and each visit fills one pass through drawQuads and queue; quads also go into a
 * shared stream, under the arrival number of their command. submit uploads that stream, draws the
 * camera passes as layers and the flat pass last, then forgets the passes. Both halves set the
 * current view for each pass, so isFlat and getView answer for the camera being served.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/space/Camera.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

constexpr std::size_t kReservedCommands = 1024;
constexpr std::size_t kReservedClips = 8;
/// How far a 2D node may stand out of the screen's plane.
constexpr float kFlatDepth = 4096;

View flatView() {
    const Size design = Director::get().getWinSize();
    // The camera flag keeps its default, which is what makes isFlat true for this view.
    return {.viewProjection = glm::ortho(0.0f, design.width, 0.0f, design.height, -kFlatDepth, kFlatDepth)};
}

Rect overlap(Rect a, Rect b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20
    // to 30 give x 20 and width max(0, 10 - 20) = 0.
    return {x, y, std::max(0.0f, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(0.0f, std::min(a.y + a.height, b.y + b.height) - y)};
}

} // namespace

float View::depthOf(Vec3 point) const {
    // Positive in front of a camera that looks along its negative z axis: with an identity pose,
    // the point (0, 0, -5) has depth 5.
    const float depth = glm::dot(position() - point, Vec3{pose[2]});
    // Depths are sorted, and a transform that has gone wrong must not take the sort down with it.
    return std::isnan(depth) ? 0 : depth;
}

Renderer::Renderer() {
    commands.reserve(kReservedCommands);
    clips.reserve(kReservedClips);
}

void Renderer::afterEachVisit(std::function<void(Renderer&)> listener) {
    visitListeners.push_back(std::move(listener));
}

void Renderer::record(Scene& root) {
    scene = &root;
    statistics = {};
    passes.clear();
    commands.clear();
    quadStream.clear();

    for (const Camera* camera : root.cameras)
        recordPass(root, {camera->getFlag(), camera->getWorldTransform(), camera->getViewProjection()});
    recordPass(root, flatView());
}

void Renderer::recordPass(Scene& root, const View& passView) {
    view = passView;
    // The reference is used again after the visit, so nothing may add another pass in the
    // meantime.
    Pass& pass = passes.emplace_back(Pass{view, commands.size()});
    root.visit(*this);
    for (const auto& listener : visitListeners)
        listener(*this);
    pass.end = commands.size();

    // The flat pass keeps the order of the visit. Other passes sort by stage, then nearest first,
    // but blended commands farthest first: depths 2 and 9 become -2 and -9, so 9 is drawn before
    // 2. Arrival settles ties.
    if (!isFlat())
        std::ranges::sort(std::span(commands).subspan(pass.begin), {}, [](const Command& command) {
            const auto [stage, depth] = command.order;
            return std::tuple(stage, stage == Stage::Blended ? -depth : depth, command.arrival);
        });
}

const Renderer::Command* Renderer::findRun(const Command& wanted, const Mat4& transform,
                                           std::span<const Quad> quads) const {
    // Searches this pass backwards and stops at the first drawable, because quads must not move
    // ahead of something queued before them. The pass is not sorted yet, so position still means
    // order of arrival.
    const auto recorded = std::span(commands).subspan(passes.back().begin);
    const auto latest = std::find_if(recorded.rbegin(), recorded.rend(), [&](const Command& command) {
        return command.drawable || (command.texture == wanted.texture && command.blend == wanted.blend &&
                                    command.order == wanted.order && command.clip == wanted.clip);
    });
    if (latest == recorded.rend() || latest->drawable)
        return nullptr;
    // Joining an older run draws the new quads before every run recorded since. That is harmless
    // only if none of those overlaps them, which is tested in x and y and so only for the flat
    // view. The latest command can be joined in either view.
    const bool joins =
        latest == recorded.rbegin() ||
        (isFlat() && !quadStream.isCoveredAfter(latest->arrival, QuadStream::boundsOf(transform, quads)));
    return joins ? &*latest : nullptr;
}

void Renderer::drawQuads(const Texture& texture, Blend blend, const Mat4& transform, std::span<const Quad> quads,
                         Order order) {
    if (quads.empty())
        return;
    // The arrival number is the command's index before sorting. It grows across passes, so it is a
    // unique run number for the whole frame.
    Command wanted = nextCommand(order);
    wanted.texture = &texture;
    wanted.blend = blend;
    const Command* run = findRun(wanted, transform, quads);
    quadStream.append((run ? *run : commands.emplace_back(wanted)).arrival, transform, quads);
}

void Renderer::queue(Drawable& drawable, Order order) {
    commands.emplace_back(nextCommand(order)).drawable = &drawable;
}

void Renderer::pushClip(Rect area) {
    const auto [width, height] = Director::get().getWinSize();
    // Clips are kept as fractions of the design area: at a width of 1024, x 256 and width 512
    // become 0.25 and 0.5.
    const Rect part{area.x / width, area.y / height, area.width / width, area.height / height};
    clips.push_back(overlap(part, clips.empty() ? Rect{0, 0, 1, 1} : clips.back()));
}

void Renderer::popClip() {
    clips.pop_back();
}

std::optional<Rect> Renderer::getVisibleArea() const {
    if (!isFlat())
        return std::nullopt;
    const auto [width, height] = Director::get().getWinSize();
    const Rect part = clips.empty() ? Rect{0, 0, 1, 1} : clips.back();
    return Rect{part.x * width, part.y * height, part.width * width, part.height * height};
}

std::optional<Rect> Renderer::currentClip() const {
    return isFlat() && !clips.empty() ? std::optional(clips.back()) : std::nullopt;
}

void Renderer::submit() {
    // The last pass is the 2D camera's.
    const int layers = int(passes.size()) - 1;
    // Without a recorded pass layers is -1, so smoothing is off and the frame begins with nothing
    // drawn into it.
    frame.begin(Window::get().getViewport(), edgeSmoothing && layers > 0);
    if (passes.empty())
        return;
    // All passes draw from the same vertex buffer, so it must be filled before the first of them.
    quadStream.upload();
    for (int layer = 0; layer < layers; ++layer) {
        frame.beginLayer(layer, layers);
        submitPass(passes[layer]);
    }
    frame.endSpace();
    submitPass(passes.back());
    // The record points into the scene, which may change from here on.
    passes.clear();
}

void Renderer::submitPass(const Pass& pass) {
    // Drawables and submitQuads read the view, which still holds the last recorded one until it is
    // set here.
    view = pass.view;
    for (const Command& command : std::span(commands).subspan(pass.begin, pass.end - pass.begin)) {
        frame.setClip(command.clip);
        if (command.drawable)
            command.drawable->render(*this, command.order.stage);
        else
            submitQuads(command);
    }
}

void Renderer::submitQuads(const Command& command) {
    const DrawState state{.cull = DrawState::Cull::None,
                          .depthTest = !isFlat(),
                          .depthWrite = false,
                          .onSurface = !isFlat(),
                          .blend = command.blend};
    state.apply();
    statistics.vertices += quadStream.draw(command.arrival, view.viewProjection, *command.texture);
    ++statistics.drawCalls;
}

void Renderer::draw(const Mesh& mesh, const DrawState& state) {
    state.apply();
    mesh.bind();
    glDrawElements(GL_TRIANGLES, mesh.getIndexCount(), GL_UNSIGNED_SHORT, nullptr);
    ++statistics.drawCalls;
    statistics.vertices += mesh.getIndexCount();
}

} // namespace engine
