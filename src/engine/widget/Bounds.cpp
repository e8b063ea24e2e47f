/*
 * Works out where a node's content box lies in the world and whether a touch lands on it. A node
 * on the default camera is tested at the touch's own location; for others, a ray through the touch
 * is tried for each camera that sees the node.
 */
#include "engine/widget/Bounds.h"

#include "engine/core/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/space/Camera.h"

#include <algorithm>

namespace engine {

Rect boundsOf(const Node& node) {
    const auto [width, height] = node.getContentSize();
    const Box box = Box{.max = {width, height, 0}}.transformed(node.getWorldTransform());
    return {box.min.x, box.min.y, box.extent().x, box.extent().y};
}

bool covers(const Node& node, const Touch& touch) {
    const auto [width, height] = node.getContentSize();
    const Rect box{0, 0, width, height};
    if (node.getCameraMask() & CameraFlag::kDefault)
        return box.contains(node.toLocal(touch.location));

    return std::ranges::any_of(Director::get().getRunningScene()->cameras, [&](const Camera* camera) {
        if (!(node.getCameraMask() & camera->getFlag()))
            return false;
        // In the node's frame the box lies at z = 0. With near.z = 10 and far.z = -30, the ray
        // meets that plane 10 / 40 = 0.25 of the way along.
        const Vec3 near = node.toLocal(camera->unproject({touch.getLocationInView(), 0}));
        const Vec3 far = node.toLocal(camera->unproject({touch.getLocationInView(), 1}));
        return box.contains(near + (far - near) * (near.z / (near.z - far.z)));
    });
}

} // namespace engine
