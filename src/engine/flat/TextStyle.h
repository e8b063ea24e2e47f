#pragma once

#include "engine/core/Types.h"

#include <string_view>

namespace engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
    /// The path of a TrueType file.
    std::string_view font;
    float size = 24;
    Color color = kWhite;
    Color outlineColor = kBlack;
    float outline = 0;
    Align align = Align::Left;
    /// The label's fixed width, at which lines wrap; 0 lets the text decide.
    float width = 0;
};

} // namespace engine
