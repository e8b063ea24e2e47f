#pragma once

#include "engine/scene/Layer.h"

/// A banner that rises, shows a line for a second and removes itself. It blocks no touch.
/// It is opened through `GlobalMgr::showTipMsg`.
class TipMsgLayer : public engine::Layer {
public:
    bool init(std::string_view text);
};
