#pragma once

#include "engine/action/ActionRunner.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Touch.h"

#include <span>
#include <string_view>

namespace engine {

class Renderer;
class Scene;

/// One element of the scene graph: a transform, children, and the actions that it runs.
///
/// Nodes are made with `create<T>(...)`. Each class has an `init` of its own, which hides the one of its base.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    bool init() { return true; }
    /// How many nodes exist.
    static int aliveCount();

    // The tree

    /// Takes `child`, which must not be null. Children below z 0 draw before their parent; equal z in order of arrival.
    template <class T>
    Placed<T> add(Ref<T> child, int z = 0) {
        Placed<T> placed(*child);
        addChild(std::move(child), z);
        return placed;
    }
    void addChild(Ref<Node> child, int z = 0);
    /// Ends the actions, timers and touches of this node and all below it. They stay valid until the dispatch is over.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent; }
    /// In drawing order.
    std::span<const Ref<Node>> getChildren() const { return children; }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// The scene at the root of this node's tree, if that is one.
    Scene* getScene();
    /// Whether it is in the running scene.
    bool isRunning() const { return running; }
    /// Whether it has been removed, itself or with an ancestor or its scene.
    bool isDiscarded() const { return discarded; }

    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    // Placement

    Vec2 getPosition() const { return position; }
    Vec3 getPosition3D() const { return position; }
    void setPosition(Vec2 value);
    void setPosition3D(Vec3 value);
    /// Clockwise, in degrees.
    float getRotation() const { return rotation.z; }
    void setRotation(float degrees);
    Vec3 getRotation3D() const { return rotation; }
    void setRotation3D(Vec3 degrees);
    Vec3 getScale3D() const { return scale; }
    /// Every other way to scale ends here.
    virtual void setScale3D(Vec3 value);
    /// Scales all three axes.
    void setScale(float value) { setScale3D(Vec3{value}); }
    void setScale(float x, float y) { setScale3D({x, y, scale.z}); }
    void setScaleX(float x) { setScale(x, scale.y); }
    void setScaleY(float y) { setScale(scale.x, y); }
    Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size size);
    Vec2 getAnchorPoint() const { return anchorPoint; }
    void setAnchorPoint(Vec2 value);

    /// From this node's frame, whose origin is the lower-left corner of its content box, to the world. Cached.
    const Mat4& getWorldTransform() const;
    Vec3 getWorldPosition() const;
    /// A point of this node's frame in the world, and back.
    Vec3 toWorld(Vec3 point) const;
    Vec3 toLocal(Vec3 worldPoint) const;
    Vec2 toLocal(Vec2 worldPoint) const;

    // Looks

    bool isVisible() const { return visible; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const;
    /// A change calls `updateVisual` on every child.
    virtual void setVisible(bool value);
    /// Tells this node and all below it that an ancestor was shown or hidden.
    virtual void updateVisual();
    Color getColor() const { return color; }
    virtual void setColor(Color value);
    int getOpacity() const { return opacity; }
    virtual void setOpacity(int value);
    /// Lets this node's displayed opacity multiply into its children's.
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadesOpacity; }
    /// The opacity after cascading.
    int getDisplayedOpacity() const { return displayedOpacity; }
    unsigned getCameraMask() const { return cameraMask; }
    /// Sets the children present too; a child added later keeps its own mask.
    virtual void setCameraMask(unsigned mask);

    // Time

    /// Starts an action. It advances while the node is in the running scene, from the next frame on; its instant
    /// first steps are taken before the node is next drawn.
    void run(Action action);
    void stopAllActions();
    bool hasActions() const;
    /// Whether the action that is advancing has just been stopped, and so must take no further step.
    bool isActionInterrupted() const { return actions.isInterrupted(); }
    /// Calls `function` every `interval` seconds for the node's life; `stopAllActions` does not end it.
    void schedule(float interval, std::function<void()> function);

    // Touch

    /// Listeners are asked in reverse drawing order, visible or not. The first to claim a touch has it alone.
    void listenForTouches() { touchable = true; }
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// False keeps a new touch from this node and all below it.
    virtual bool admitsTouch(const Touch&) const { return true; }
    /// Sees a touch that a node below holds begin and move. True takes it over, and cancels it there.
    virtual bool interceptTouch(TouchPhase, const Touch&) { return false; }

    // Drawing

    /// Draws this node and its children for the renderer's present camera.
    virtual void visit(Renderer& renderer);

protected:
    /// Called by `visit` when the camera's flag is in the node's mask.
    virtual void draw(Renderer&) {}
    /// The node has joined the running scene, or is leaving it.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// The displayed opacity has changed.
    virtual void onOpacityChanged() {}
    /// From this node's frame to its parent's. An override calls `invalidateTransform` when its answer changes.
    virtual Mat4 getLocalTransform() const;
    void invalidateTransform();

private:
    friend class Director;
    friend class Roster;
    friend class TouchDispatcher;

    /// An override is called in every frame while the node is in the running scene, after its actions. A node without
    /// one is asked only once.
    virtual void update(float /*seconds*/) { updates = false; }

    template <class VisitChild, class VisitSelf>
    void inDrawingOrder(VisitChild visitChild, VisitSelf visitSelf) {
        std::size_t i = 0;
        for (; i < children.size() && children[i]->zOrder < 0; ++i)
            visitChild(*children[i]);
        visitSelf();
        for (; i < children.size(); ++i)
            visitChild(*children[i]);
    }

    template <class T>
    void place(T& property, T value);
    void setDiscarded(bool value);
    void setRunning(bool value);
    void refreshOpacity();
    void start(Action action, ActionRunner::Kind kind);

    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    std::string name;
    int tag = -1;
    int zOrder = 0;

    ActionRunner actions;
    std::optional<std::size_t> rosterSlot;
    bool updates = true;

    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    Vec2 anchorPoint{0};
    Size contentSize;
    mutable Mat4 worldTransform{1};
    mutable bool transformStale = true;

    Color color;
    int opacity = kOpaque;
    int displayedOpacity = kOpaque;
    unsigned cameraMask = CameraFlag::kDefault;
    bool cascadesOpacity = false;
    bool visible = true;
    bool touchable = false;
    bool running = false;
    bool discarded = false;
};

} // namespace engine
