#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws the nodes whose mask holds its flag. It looks along its -z, and its own scale is part of its view.
class Camera : public Node {
public:
    struct Perspective {
        /// Vertical, in degrees.
        float fieldOfView;
        float aspect;
        float nearPlane;
        float farPlane;
    };
    /// The camera's position is the lower-left corner of this view.
    struct Orthographic {
        Size size;
        float nearPlane;
        float farPlane;
    };

    bool init(unsigned flag, const Perspective& lens);
    bool init(unsigned flag, const Orthographic& lens);

    unsigned getFlag() const { return flag; }
    /// From the world to clip space.
    Mat4 getViewProjection() const;
    /// A world point in design units, y from the top edge.
    Vec2 project(Vec3 world) const;
    /// The way back; z is the depth, from 0 on the near plane to 1 on the far one.
    Vec3 unproject(Vec3 screen) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    unsigned flag = 0;
    Mat4 projection{1};
};

} // namespace engine
