/*
 * Checks the camera's mapping between world points and window points, both ways. The tests add
 * perspective or orthographic cameras through the fixture's helpers, or take the scene's own
 * camera by its kSeen flag, and compare with fixed numbers. Window y counts down from the top,
 * while world y counts up. The last test covers how cameras and lights drop out of the scene's
 * lookups.
 */
#include "support/SpaceTest.h"

namespace engine {
namespace {

class CameraTest : public SpaceTest {
protected:
    Camera& deskCamera(Vec3 position, float pitch) {
        const Camera::Perspective lens{20, float(kWidth) / kHeight, 10, 500};
        return scene().add(create<Camera>(CameraFlag::kUser2, lens)).at(position).turned(pitch, 0, 0);
    }

    Camera& handCamera() {
        const Camera::Orthographic lens{{47, 26.529297f}, 1, 1000};
        return scene().add(create<Camera>(CameraFlag::kUser2, lens)).at(-24, 27.8f, 90).turned(-15.2f, 0, 0);
    }
};

TEST_F(CameraTest, TheTableLandsWhereTheGameExpectsIt) {
    const Camera& play = deskCamera({0, 115.56354f, 120.1599f}, -41.88021f);
    const Camera& opening = deskCamera({0, 115.59375f, 191.43229f}, -25.0625f);
    const struct {
        const Camera& camera;
        Vec3 world;
        // Measured up from the bottom edge, so the check turns it over first: in a window 578
        // high, 330 becomes 248.
        Vec2 fromBottom;
    } cases[] = {{play, {0, 13.1f, 0}, {512, 330}},
                 {play, {35, 13.1f, 0}, {875, 330}},
                 {play, {0, 13.1f, 28.5f}, {512, 108}},
                 {opening, {0, 13.1f, 0}, {512, 200}},
                 {handCamera(), {0, 13.1f, 35}, {523, 5}}};
    for (const auto& [camera, world, fromBottom] : cases)
        EXPECT_THAT(camera.project(world), IsNear(Vec2{fromBottom.x, kHeight - fromBottom.y}, 1));
}

TEST_F(CameraTest, UnprojectingIsTheWayBackFromTheNearPlaneToTheFarOne) {
    for (Camera* camera : {&deskCamera({0, 115, 120}, -42), &handCamera()}) {
        // Unequal scales on the two axes break the round trip if unproject() leaves the scale out
        // or mixes up x and y.
        camera->setScale(1.25f, 0.8f);
        for (const float depth : {0.0f, 0.5f, 1.0f})
            EXPECT_THAT(camera->project(camera->unproject({200, 100, depth})), IsNear(Vec2{200, 100}, 0.05f));
    }
    const Camera& straight = *scene().findCamera(kSeen);
    EXPECT_THAT(straight.unproject({10, 8, 0}), IsNear(Vec3{10, 570, 499}, 0.01f));
    EXPECT_THAT(straight.unproject({10, 8, 1}), IsNear(Vec3{10, 570, -500}, 0.01f));
}

TEST_F(CameraTest, ItsScaleWidensItsView) {
    Camera& camera = *scene().findCamera(kSeen);
    camera.setScale(2, 1);
    // The view is twice as wide from the same left edge: x 400 lands at 200, while y stays 78
    // above the bottom.
    EXPECT_THAT(camera.project({400, 78, 0}), IsNear(Vec2{200, 500}, 0.01f));
}

TEST_F(CameraTest, CamerasAndLightsLeaveTheSceneWithTheirAncestor) {
    Node& holder = scene().add(create<Node>());
    holder.add(create<Light>(Light::Settings{}));
    holder.add(create<Camera>(CameraFlag::kUser2, Camera::Perspective{20, 1, 1, 10}));
    ASSERT_EQ(scene().lights.size(), 1U);
    ASSERT_NE(scene().findCamera(CameraFlag::kUser2), nullptr);
    // The holder itself is neither light nor camera, so both have to notice that an ancestor has
    // left.
    holder.removeFromParent();
    EXPECT_TRUE(scene().lights.empty());
    EXPECT_EQ(scene().findCamera(CameraFlag::kUser2), nullptr);
}

} // namespace
} // namespace engine
