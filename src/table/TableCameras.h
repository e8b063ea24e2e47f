#pragma once

#include "engine/space/Camera.h"

/// The desk camera with its moves, and the fixed camera of the local hand.
class TableCameras : public engine::Node {
public:
    bool init();
    /// The desk camera takes the opening pose.
    void resetUI();

    const engine::Camera& getDeskCamera() const { return *deskCamera; }
    const engine::Camera& getHandCamera() const { return *handCamera; }

    /// Closes in on the table. `onApproach` hears how much of the way is left, from 1 down to 0.
    void moveToPlayPose(std::function<void(float left)> onApproach);
    /// Looks at a tile from close above for a second, then goes back.
    void closeUp(engine::Vec3 point);

private:
    engine::Camera* deskCamera = nullptr;
    engine::Camera* handCamera = nullptr;
};
