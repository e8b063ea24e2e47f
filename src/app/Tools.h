#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace Tools {

/// Formats as printf does, up to 1023 characters. The format must be a literal: for a language text there is `tr`.
[[gnu::format(printf, 1, 2)]] std::string formatString(const char* format, ...);
/// The time of day in milliseconds, by the engine's clock.
std::int64_t getCurrentMs();
/// Shrinks a label that is too large for `box`, keeping its proportions.
void autoLabel(engine::Node& label, engine::Size box);

} // namespace Tools
