/*
 * Wraps a plain pointer to a node so that its setters can be chained. Each setter acts on the node
 * at once and returns a copy of the wrapper, which owns nothing: the parent that took the child in
 * Node::add keeps it alive. Members of a class template are compiled only when used, so a node
 * type without setBlend or setLightMask can still be wrapped.
 */
#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Handles.h"

#include <string>

namespace engine {

/// What `Node::add` answers: the new child, ready to be set up in one phrase. It converts to a reference, a pointer
/// or a weak handle.
///
///     Sprite& glow = add(sprite("glow.png")).at(512, 289).scaled(2).blended(kAdditive).faded(0);
template <class T>
class Placed {
public:
    explicit Placed(T& node) : node(&node) {}

    // clang-format off
    Placed at(Vec2 position) const                 { node->setPosition(position); return *this; }
    Placed at(Vec3 position) const                 { node->setPosition3D(position); return *this; }
    // Keeps the z already set, because Node::setPosition replaces only x and y.
    Placed at(float x, float y) const              { return at(Vec2{x, y}); }
    Placed at(float x, float y, float z) const     { return at(Vec3{x, y, z}); }
    // Changes only the rotation about z, while the overloads below replace all three angles.
    Placed turned(float degrees) const             { node->setRotation(degrees); return *this; }
    Placed turned(Vec3 degrees) const              { node->setRotation3D(degrees); return *this; }
    Placed turned(float x, float y, float z) const { return turned(Vec3{x, y, z}); }
    Placed scaled(float scale) const               { node->setScale(scale); return *this; }
    // Leaves the z scale alone; the form with one number sets all three axes.
    Placed scaled(float x, float y) const          { node->setScale(x, y); return *this; }
    Placed sized(Size size) const                  { node->setContentSize(size); return *this; }
    Placed anchored(Vec2 anchor) const             { node->setAnchorPoint(anchor); return *this; }
    Placed faded(int opacity) const                { node->setOpacity(opacity); return *this; }
    Placed cascading() const                       { node->setCascadeOpacityEnabled(true); return *this; }
    Placed tinted(Color color) const               { node->setColor(color); return *this; }
    Placed blended(Blend blend) const              { node->setBlend(blend); return *this; }
    Placed shown(bool visible) const               { node->setVisible(visible); return *this; }
    Placed hidden() const                          { return shown(false); }
    Placed named(std::string name) const           { node->setName(std::move(name)); return *this; }
    Placed tagged(int tag) const                   { node->setTag(tag); return *this; }
    // Reaches only the children that the node has by now, so one added later needs its own mask.
    Placed seenBy(unsigned cameraMask) const       { node->setCameraMask(cameraMask); return *this; }
    Placed litBy(unsigned lightMask) const         { node->setLightMask(lightMask); return *this; }
    Placed run(Action action) const                { node->run(std::move(action)); return *this; }
    // clang-format on

    T* operator->() const { return node; }
    T& operator*() const { return *node; }
    // The reference and the pointer dangle once the node is destroyed; a weak handle can be tested
    // first.
    operator T&() const { return *node; }
    operator T*() const { return node; }
    operator Weak<T>() const { return node; }

private:
    T* node;
};

} // namespace engine
