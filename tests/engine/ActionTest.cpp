/*
 * Runs actions on nodes frame by frame and checks them halfway, at their end and on frame
 * boundaries. Sixty frames make a second, so a step of 0.1 seconds ends on the sixth. Calls leave
 * letters in a diary, which `notes()` answers and empties.
 */
#include "support/SceneTest.h"

namespace engine {
namespace {

using ActionTest = SceneTest;

TEST_F(ActionTest, EasesFollowTheirCurvesAndEndExactly) {
    const struct {
        Action (*ease)(Action);
        // After half the time, the sine ease in has covered 1 - cos(45°) = 0.2929 of the way, and
        // the exponential one 2^-5 = 0.03125.
        float halfway;
    } cases[] = {{[](Action plain) { return plain; }, 50},
                 {easeSineIn, 29.29f},
                 {easeSineOut, 70.71f},
                 {easeExponentialIn, 3.125f},
                 {easeExponentialOut, 96.875f}};
    for (const auto& [ease, halfway] : cases) {
        Node& node = scene().add(create<Node>()).at(0, 0, 7).run(ease(moveTo(1, Vec2{100, 0})));
        frames(30);
        EXPECT_NEAR(node.getPosition().x, halfway, 0.01f);
        frames(30);
        // Compared exactly, so no rounding error may remain; a move given in two dimensions leaves
        // z at 7.
        EXPECT_EQ(node.getPosition3D(), Vec3(100, 0, 7));
        EXPECT_FALSE(node.hasActions());
    }
}

TEST_F(ActionTest, RotateToTakesTheShortWayAndRotateByTheWhole) {
    const struct {
        float from;
        Action (*turn)(float, float);
        float degrees;
        // From 350 to 10 is 20 degrees forwards, so halfway is 360. A tie of 180 goes forwards,
        // and 540 counts as 180, but `rotateBy` turns its -360 in full.
        float halfway;
    } cases[] = {{350, rotateTo, 10, 360}, {10, rotateTo, 350, 0}, {0, rotateTo, 180, 90},
                 {180, rotateTo, 0, 270},  {0, rotateTo, 540, 90}, {0, rotateBy, -360, -180}};
    for (const auto& [from, turn, degrees, halfway] : cases) {
        Node& node = scene().add(create<Node>()).turned(from).run(turn(1, degrees));
        frames(30);
        EXPECT_NEAR(node.getRotation(), halfway, 0.01f) << from << " and " << degrees;
    }
}

TEST_F(ActionTest, EachStepStartsFromWhereTheLastLeftOffAndRelativeMovesAddUp) {
    Node& node = addNode();
    node.run(sequence(fadeTo(0, 100), fadeTo(1, 200)));
    node.run(moveBy(0.5f, Vec2{10, 0}));
    node.run(moveBy(0.25f, Vec2{5, 8}));
    frames(30);
    // The second fade starts from the 100 that the first one set, so half of it gives 150.
    EXPECT_EQ(node.getOpacity(), 150);
    EXPECT_NEAR(node.getPosition().x, 15, 1e-3f);
    EXPECT_NEAR(node.getPosition().y, 8, 1e-3f);
}

TEST_F(ActionTest, ChainsCarryTheRestOfAFrameAndSoDoNotDrift) {
    int rounds = 0;
    addNode().run(repeatForever(
        sequence(together(delay(0.01f), delay(0.025f)), easeSineIn(delay(0.045f)), call([&] { ++rounds; }))));
    // A round lasts 0.025 + 0.045 = 0.07 seconds, or 4.2 frames, so 4200 frames hold 1000 rounds.
    // With each step rounded up to whole frames, 2 + 3 a round would give only 840.
    frames(60 * 70 - 1);
    EXPECT_EQ(rounds, 999);
    frames(2);
    EXPECT_EQ(rounds, 1000);
}

TEST_F(ActionTest, InstantStepsShareAFrameButAnInstantRepeatTakesOneEach) {
    addNode().run(sequence(delay(0.1f), call(note("a")), Action(), call(note("b"))));
    frames(5);
    EXPECT_EQ(notes(), "");
    frames(1);
    EXPECT_EQ(notes(), "ab");

    // Without the limit of one round a frame, an endless repeat of instant steps would never let
    // the frame end.
    addNode().run(repeatForever(call(note("r"))));
    frames(3);
    EXPECT_EQ(notes(), "rrr");
}

TEST_F(ActionTest, OneStartedInAFrameTakesOnlyItsInstantStepsInThatFrame) {
    Node& starter = addNode();
    Node& late = addNode();
    starter.run(call([&] { late.run(sequence(hide(), moveBy(1, Vec2{60, 0}))); }));
    frames(1);
    EXPECT_FALSE(late.isVisible());
    EXPECT_EQ(late.getPosition().x, 0);
    frames(1);
    EXPECT_NEAR(late.getPosition().x, 1, 1e-4f);
}

TEST_F(ActionTest, ACallMayStopItsOwnActionAndStartOthers) {
    Node& node = addNode();
    node.schedule(0.1f, note("t"));
    // The string is long enough to live on the heap, so reading it after the stop would go wrong
    // if the running call were destroyed with its action. The 20 new actions also change the
    // node's actions in the middle of the call.
    node.run(repeatForever(sequence(call([&, kept = std::string(100, 'x')] {
                                        node.stopAllActions();
                                        for (int i = 0; i < 20; ++i)
                                            node.run(delay(0.05f));
                                        diary += kept.back();
                                    }),
                                    call(note("never")))));
    node.run(call(note("never")));
    frames(12);
    // The scheduled call is no action, so it outlives the stop and ticks twice in 0.2 seconds.
    EXPECT_EQ(notes(), "xtt");
    EXPECT_FALSE(node.hasActions());
}

TEST_F(ActionTest, WaitsUntilItsNodeIsInTheRunningScene) {
    const auto node = create<Node>();
    node->run(after(0.05f, note("a")));
    frames(10);
    scene().add(node);
    // The ten frames outside the scene do not count: 0.05 seconds are three frames from the moment
    // the node is added.
    frames(2);
    EXPECT_EQ(notes(), "");
    frames(1);
    EXPECT_EQ(notes(), "a");
}

} // namespace
} // namespace engine
