#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Lights the objects whose light mask shares a bit with its flag. It shines along its own -z, in the node's colour.
class Light : public Node {
public:
    enum class Kind { Ambient, Directional, Point, Spot };
    struct Settings {
        Kind kind = Kind::Ambient;
        unsigned flag = ~0U;
        float intensity = 1;
        /// Of point and spot lights.
        float range = 0;
        /// Of a spot light's cone, in degrees.
        float innerAngle = 0;
        float outerAngle = 0;
    };

    bool init(const Settings& settings);

    const Settings& getSettings() const { return settings; }
    bool isEnabled() const { return enabled; }
    void setEnabled(bool on) { enabled = on; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    Settings settings;
    bool enabled = true;
};

} // namespace engine
