#pragma once

#include "engine/platform/JavaBridge.h"

namespace desktop {

/// Stands in for the app's Java side. A video is an `Interlude`, and there is nothing to vibrate.
class DesktopJava : public engine::JavaBridge {
public:
    bool callVoid(engine::JavaMethod method, int argument) override;
    std::optional<std::string> callString(engine::JavaMethod) override { return std::nullopt; }
};

} // namespace desktop
