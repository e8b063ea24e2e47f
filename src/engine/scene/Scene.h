#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Camera;
class Light;

/// The root of one screen.
class Scene : public Node {
public:
    /// The cameras and lights in its tree, in order of entry. They sign themselves in and out.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;

    /// The first camera with that flag, or null.
    Camera* findCamera(unsigned flag) const;
};

} // namespace engine
