#pragma once

#include "engine/scene/Node.h"

/// The ten lights, each for one `LightGroup`.
class TableLights : public engine::Node {
public:
    bool init();
};
