#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// One colour over the design area.
class ColorLayer : public Layer {
public:
    bool init(Color color, int opacity);

private:
    void draw(Renderer& renderer) override;
};

Ref<ColorLayer> colorLayer(Color color, int opacity);

} // namespace engine
