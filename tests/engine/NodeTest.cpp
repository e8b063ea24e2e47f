/*
 * Checks rotation and ray geometry, then the node tree and the frame loop that drives it, from
 * transforms and visibility to removal, scene changes and the clock. Tests of order collect text
 * in a shared diary, often through note(), advance with frames(), and compare notes(), which also
 * empties the diary. The entry "never" marks what must not run. Node::aliveCount() taken before
 * and after shows whether nodes have been freed.
 */
#include "engine/core/Geometry.h"
#include "support/SceneTest.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

using NodeTest = SceneTest;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(Vec3(arg), Vec3(x, y, z)) < 1e-3f;
}

TEST(GeometryTest, RotationsLayAStandingTileFaceUp) {
    constexpr Vec4 kFace{0, 0, 1, 0};
    constexpr Vec4 kTop{0, 1, 0, 0};
    // The numbers fit turns about x, then y, then z: the face goes from z to -y, stays there, and
    // ends at +y.
    EXPECT_THAT(rotationMatrix({90, 180, 180}) * kFace, IsAt(0, 1, 0));
    EXPECT_THAT(rotationMatrix({90, 180, 180}) * kTop, IsAt(0, 0, -1));
    EXPECT_THAT(rotationMatrix({90, 90, 180}) * kFace, IsAt(0, 1, 0));
    EXPECT_THAT(rotationMatrix({90, 90, 180}) * kTop, IsAt(-1, 0, 0));
}

TEST(GeometryTest, RaysMeetOnlyTheBoxesAheadOfThem) {
    // A turn of 90 about z is clockwise, so the 4 along x become 0 to -4 along y, and the 2 along
    // y become 0 to 2 along x.
    const Box box = Box{{0, 0, 0}, {4, 2, 1}}.transformed(rotationMatrix({0, 0, 90}));
    EXPECT_THAT(box.min, IsAt(0, -4, 0));
    EXPECT_THAT(box.max, IsAt(2, 0, 1));

    // A box behind the origin is missed, and one around it is met. The slanted ray from x 5 has
    // come to x 1 when z reaches 1; the one from x 9 is still at 5.
    const std::pair<Ray, bool> cases[] = {{{{1, -1, 5}, {0, 0, -1}}, true},  {{{1, -1, 5}, {0, 0, 1}}, false},
                                          {{{3, -1, 5}, {0, 0, -1}}, false}, {{{1, -1, 0.5f}, {1, 0, 0}}, true},
                                          {{{5, -1, 5}, {-1, 0, -1}}, true}, {{{9, -1, 5}, {-1, 0, -1}}, false}};
    for (const auto& [ray, meets] : cases)
        EXPECT_EQ(ray.intersects(box), meets) << "from x " << ray.origin.x << " along z " << ray.direction.z;
}

TEST_F(NodeTest, AChildFollowsEveryChangeAboveIt) {
    Node& parent = scene().add(create<Node>()).sized({40, 20}).anchored(anchor::kCentre).at(100, 100);
    Node& grandchild = parent.add(create<Node>())->add(create<Node>()).at(40, 10);
    // The parent's corner is at 80, 90, so 40, 10 lands on 120, 100. The turn about the centre
    // then makes 20 to the right into 20 down.
    EXPECT_THAT(grandchild.getWorldPosition(), IsAt(120, 100, 0));
    parent.setRotation(90);
    EXPECT_THAT(grandchild.getWorldPosition(), IsAt(100, 80, 0));
    scene().setScale(2);
    parent.setContentSize({60, 20});
    // The wider parent leaves 40 - 30 = 10 from the centre, turned to 10 below it: 100, 90, which
    // the scene doubles.
    EXPECT_THAT(grandchild.getWorldPosition(), IsAt(200, 180, 0));
    EXPECT_THAT(parent.toLocal(Vec3{200, 180, 0}), IsAt(40, 10, 0));
}

TEST_F(NodeTest, OpacityGoesOnlyAsFarAsItCascades) {
    Node& top = scene().add(create<Node>()).faded(102).cascading();
    Node& middle = top.add(create<Node>()).faded(100);
    const Node& bottom = middle.add(create<Node>());
    // 102 * 100 / 255 = 40. The middle node does not cascade yet, so the bottom one stays opaque;
    // once it does, 51 * 100 / 255 = 20.
    EXPECT_EQ(middle.getDisplayedOpacity(), 40);
    EXPECT_EQ(bottom.getDisplayedOpacity(), kOpaque);
    middle.setCascadeOpacityEnabled(true);
    top.setOpacity(51);
    EXPECT_EQ(bottom.getDisplayedOpacity(), 20);
}

/// Counts the times that it is told that it, or an ancestor, was shown or hidden.
class Watcher : public Node {
public:
    void updateVisual() override {
        ++told;
        Node::updateVisual();
    }
    int told = 0;
};

TEST_F(NodeTest, AShowingOrHidingAndACameraMaskReachTheChildrenPresent) {
    Node& top = addNode();
    Watcher& child = top.add(create<Watcher>());
    Watcher& grandchild = child.add(create<Watcher>());
    top.setVisible(false);
    top.setVisible(false);
    child.setVisible(true);
    EXPECT_EQ(child.told, 1) << "only a change is told";
    EXPECT_EQ(grandchild.told, 1);
    EXPECT_FALSE(grandchild.isShown());
    // The counts show that a change is told to the descendants and not to the node itself: this
    // call reaches the grandchild, and the next one both.
    child.setVisible(false);
    top.setVisible(true);
    EXPECT_EQ(child.told, 2);
    EXPECT_EQ(grandchild.told, 3);
    EXPECT_FALSE(grandchild.isShown());

    top.setCameraMask(CameraFlag::kUser2);
    const Node& later = child.add(create<Node>());
    EXPECT_EQ(grandchild.getCameraMask(), CameraFlag::kUser2);
    EXPECT_EQ(later.getCameraMask(), CameraFlag::kDefault) << "a mask is not inherited";
}

TEST_F(NodeTest, ARemovedNodeEndsAtOnceButLivesToTheEndOfTheFrame) {
    const int before = Node::aliveCount();
    Node& parent = addNode();
    const Weak<Node> child = parent.add(create<Node>()).named("child").run(call(note("never")));
    // The callback goes on after removing its own node, so it must outlive that removal. The weak
    // pointer is empty at once, while the plain one can be read until the frame ends.
    parent.schedule(0, [&, plain = child.get()] {
        parent.removeFromParent();
        EXPECT_FALSE(child);
        diary += plain->getName();
        addNode().run(sequence(call(note(" heir")), removeSelf(), call(note("never"))));
    });
    // Does not run, because a node's scheduled callback comes before its actions within a frame,
    // and the callback above removes the node.
    parent.run(call(note("never")));
    frames(2);
    EXPECT_EQ(notes(), "child heir");
    EXPECT_EQ(Node::aliveCount(), before);
}

TEST_F(NodeTest, NothingOfASceneRunsOnceItIsAskedToLeave) {
    const int before = Node::aliveCount();
    const auto skipped = create<Scene>();
    skipped->run(call(note("never")));
    const auto next = create<Scene>();
    next->run(call(note("next")));

    const Weak<Node> leaver = &addNode();
    leaver->run(sequence(call([&] {
                             director.replaceScene(skipped);
                             director.replaceScene(next);
                             addNode().run(call(note("never")));
                         }),
                         call(note("never"))));
    // Comes after the leaver, whose action has already asked for the new scene when this node's
    // turn would come.
    addNode().schedule(0, note("never"));
    frames(1);
    EXPECT_FALSE(leaver);
    // Asked for during a frame, the new scene takes over in the next one.
    EXPECT_NE(&scene(), next.get());
    frames(1);
    EXPECT_EQ(&scene(), next.get());
    EXPECT_EQ(notes(), "next");
    // The old scene is freed, while skipped and next are still held here: before - 1 + 2.
    EXPECT_EQ(Node::aliveCount(), before + 1);
}

TEST_F(NodeTest, ASceneBuiltOnDemandIsBuiltOnlyOnceTheOldOneAndItsLeftoversAreGone) {
    const Weak<Node> leaver = &addNode();
    const auto hook = std::exchange(director.onSceneReplaced, [&] { diary += leaver ? "hook early " : "hook "; });
    Ref<Scene> skipped = create<Scene>();
    director.replaceScene(skipped);
    director.replaceScene([&] {
        diary += leaver ? "built early" : "built";
        return create<Scene>();
    });
    frames(1);
    // The test's hook refers to local variables, so the former one has to be back before they go.
    director.onSceneReplaced = hook;
    EXPECT_EQ(notes(), "hook built");
    EXPECT_TRUE(skipped->isDiscarded());

    // A later plain replacement wins over one that is still to be built.
    director.replaceScene([&] {
        diary += " never";
        return create<Scene>();
    });
    const auto next = create<Scene>();
    director.replaceScene(next);
    frames(1);
    EXPECT_EQ(&scene(), next.get());
    EXPECT_EQ(notes(), "");
}

TEST_F(NodeTest, UpdatesRunByPriorityAfterTheNodesForAsLongAsTheyAreHeld) {
    const auto subscribe = [&](const char* text, int priority) {
        return Scheduler::get().scheduleUpdate([=, this](float) { diary += text; }, priority);
    };
    Subscription late = subscribe("c", 1);
    // Dropping its own subscription must not destroy the function while it runs: the captured text
    // is read after that.
    Subscription once = Scheduler::get().scheduleUpdate([&, text = std::string(100, 'b')](float) {
        once = nullptr;
        late = subscribe("d", -2);
        diary += text.back();
    });
    const Subscription early = subscribe("a", -1);
    addNode().run(call([&] {
        diary += "n";
        Scheduler::get().post(note("p"));
    }));
    frames(1);
    // c is cancelled before its turn, and d joins too late for this frame. p, posted during the
    // frame, waits for the next one and follows the updates there.
    EXPECT_EQ(notes(), "nab");
    frames(1);
    EXPECT_EQ(notes(), "dap");
}

TEST_F(NodeTest, TheClockNeitherRunsInTheBackgroundNorLeapsAfterAStall) {
    // Moves one unit a second, so x reads as the seconds that the clock has let pass.
    Node& node = scene().add(create<Node>()).run(moveBy(100, Vec2{100, 0}));
    director.stopAnimation();
    frames(10);
    EXPECT_EQ(node.getPosition().x, 0);
    director.startAnimation();
    director.step(60);
    EXPECT_FLOAT_EQ(node.getPosition().x, Director::kLongestStep);
}

} // namespace
} // namespace engine
