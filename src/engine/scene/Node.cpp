/*
 * Keeps a tree in which parents own their children and children point back with a plain pointer.
 * Running state, discarding and displayed opacity are pushed down by recursive setters, while
 * world transforms are only marked stale on the way down and recomputed on demand, parent first.
 * Nodes join and leave through addChild and removeFromParent, which keep the order that those
 * setters need. The Roster advances the running nodes that have work.
 */
#include "engine/scene/Node.h"

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Scene.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {

namespace {

int nodesAlive = 0;

// Searches direct children only, in drawing order: among duplicates the first one wins, and no
// match gives null.
template <class Value, class Property>
Node* findChild(std::span<const Ref<Node>> children, const Value& value, Property property) {
    const auto found = std::ranges::find(children, value, property);
    return found == children.end() ? nullptr : found->get();
}

} // namespace

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    // Something else may still hold a child, and its parent pointer would dangle.
    for (const Ref<Node>& child : children)
        child->parent = nullptr;
    --nodesAlive;
}

int Node::aliveCount() {
    return nodesAlive;
}

// The tree

void Node::addChild(Ref<Node> child, int z) {
    assert(child && !child->parent);
    Node& added = *child;
    added.parent = this;
    added.zOrder = z;
    // Keeps children sorted by z, which inDrawingOrder relies on. With z values 0, 1, 1, 2, a new
    // 1 goes to index 3, after its equals.
    const auto place = std::ranges::upper_bound(children, z, {}, &Node::zOrder);
    children.insert(place, std::move(child));

    // The child is linked by now, because refreshOpacity reads the parent. Running comes last, so
    // that onEnter finds its scene and a node added back after removal is no longer marked
    // discarded.
    added.invalidateTransform();
    added.refreshOpacity();
    if (added.discarded != discarded)
        added.setDiscarded(discarded);
    added.setRunning(running);
}

void Node::removeFromParent() {
    if (!parent)
        return;
    // Erasing the parent's entry may drop the last other reference, so this one keeps the node
    // alive.
    Ref<Node> self = shared_from_this();
    setDiscarded(true);
    setRunning(false); // While it can still find its scene.
    if (parent)
        std::erase(std::exchange(parent, nullptr)->children, self);
    invalidateTransform();
    if (Graveyard::exists())
        Graveyard::get().bury(std::move(self));
}

void Node::removeAllChildren() {
    while (!children.empty())
        children.back()->removeFromParent();
}

Node* Node::getChildByName(std::string_view wanted) const {
    return findChild(children, wanted, &Node::name);
}

Node* Node::getChildByTag(int wanted) const {
    return findChild(children, wanted, &Node::tag);
}

Scene* Node::getScene() {
    return parent ? parent->getScene() : dynamic_cast<Scene*>(this);
}

void Node::setDiscarded(bool value) {
    discarded = value;
    if (discarded) {
        actions.stop(ActionRunner::Kind::Action);
        actions.stop(ActionRunner::Kind::Timer);
    }
    for (const Ref<Node>& child : children)
        child->setDiscarded(value);
}

void Node::setRunning(bool value) {
    if (std::exchange(running, value) == value)
        return;
    // A node enters before its children and leaves after them. The children are given running, not
    // value, so if onEnter takes this node out again, they are not switched on.
    if (value) {
        Roster::get().enlist(*this);
        onEnter();
    }
    // Over a copy, because the hooks may add and remove children.
    for (const Ref<Node>& child : std::vector(children))
        if (child->parent == this)
            child->setRunning(running);
    if (!value) {
        Roster::get().dismiss(*this);
        onExit();
    }
}

// Placement

template <class T>
void Node::place(T& property, T value) {
    if (std::exchange(property, value) != value)
        invalidateTransform();
}

void Node::setPosition(Vec2 value) {
    place(position, {value, position.z});
}

void Node::setPosition3D(Vec3 value) {
    place(position, value);
}

void Node::setRotation(float degrees) {
    place(rotation, {rotation.x, rotation.y, degrees});
}

void Node::setRotation3D(Vec3 degrees) {
    place(rotation, degrees);
}

void Node::setScale3D(Vec3 value) {
    place(scale, value);
}

void Node::setContentSize(Size size) {
    place(contentSize, size);
}

void Node::setAnchorPoint(Vec2 value) {
    place(anchorPoint, value);
}

// Puts the anchor point at position. With size 100 by 40, anchor 0.5, 0.5, scale 2, no rotation
// and position 200, 100, the frame's origin lands at 200 - 2 * 50 = 100 and 100 - 2 * 20 = 60.
Mat4 Node::getLocalTransform() const {
    Mat4 transform = glm::scale(rotationMatrix(rotation), scale);
    transform[3] = Vec4{position, 1};
    return glm::translate(transform, {-anchorPoint.x * contentSize.width, -anchorPoint.y * contentSize.height, 0});
}

// Everything below a stale node is stale already.
void Node::invalidateTransform() {
    // This holds because getWorldTransform refreshes the ancestors before the node itself.
    if (std::exchange(transformStale, true))
        return;
    for (const Ref<Node>& child : children)
        child->invalidateTransform();
}

const Mat4& Node::getWorldTransform() const {
    if (transformStale) {
        worldTransform = parent ? parent->getWorldTransform() * getLocalTransform() : getLocalTransform();
        transformStale = false;
    }
    return worldTransform;
}

Vec3 Node::getWorldPosition() const {
    return toWorld({anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height, 0});
}

Vec3 Node::toWorld(Vec3 point) const {
    return getWorldTransform() * Vec4{point, 1};
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    return glm::inverse(getWorldTransform()) * Vec4{worldPoint, 1};
}

Vec2 Node::toLocal(Vec2 worldPoint) const {
    return toLocal(Vec3{worldPoint, 0});
}

// Looks

bool Node::isShown() const {
    return visible && (!parent || parent->isShown());
}

void Node::setVisible(bool value) {
    // The qualified call skips this node's own override, so only the nodes below are told.
    if (std::exchange(visible, value) != value)
        Node::updateVisual();
}

void Node::updateVisual() {
    for (const Ref<Node>& child : children)
        child->updateVisual();
}

void Node::setColor(Color value) {
    color = value;
}

void Node::setOpacity(int value) {
    opacity = std::clamp(value, 0, kOpaque);
    refreshOpacity();
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadesOpacity = on;
    for (const Ref<Node>& child : children)
        child->refreshOpacity();
}

void Node::refreshOpacity() {
    const int value = parent && parent->cascadesOpacity ? opacity * parent->displayedOpacity / kOpaque : opacity;
    if (std::exchange(displayedOpacity, value) == value)
        return;
    onOpacityChanged();
    if (cascadesOpacity)
        for (const Ref<Node>& child : children)
            child->refreshOpacity();
}

void Node::setCameraMask(unsigned mask) {
    cameraMask = mask;
    for (const Ref<Node>& child : children)
        child->setCameraMask(mask);
}

// Time

void Node::start(Action action, ActionRunner::Kind kind) {
    // Outside the running scene the pass is 0, the value before the Roster's first walk, and the
    // node is enlisted later, when setRunning turns it on.
    actions.add(std::move(action), kind, running ? Roster::get().getPass() : 0);
    if (running)
        Roster::get().enlist(*this);
}

void Node::run(Action action) {
    start(std::move(action), ActionRunner::Kind::Action);
}

void Node::stopAllActions() {
    actions.stop(ActionRunner::Kind::Action);
}

bool Node::hasActions() const {
    return actions.has(ActionRunner::Kind::Action);
}

void Node::schedule(float interval, std::function<void()> function) {
    start(repeatForever(after(interval, std::move(function))), ActionRunner::Kind::Timer);
}

// Drawing

void Node::visit(Renderer& renderer) {
    // Hides the whole subtree, whereas a camera mask that does not match skips only this node's
    // own draw.
    if (!visible)
        return;
    inDrawingOrder([&](Node& child) { child.visit(renderer); },
                   [&] {
                       if (cameraMask & renderer.getCameraFlag())
                           draw(renderer);
                   });
}

} // namespace engine
