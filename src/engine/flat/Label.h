#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
    /// The path of a TrueType file. It must outlive the label.
    std::string_view font;
    float size = 24;
    Color color = kWhite;
    Color outlineColor = kBlack;
    float outline = 0;
    Align align = Align::Left;
    /// The label's fixed width, at which lines wrap; 0 lets the text decide.
    float width = 0;
};

/// TrueType text, sharp at the window's real resolution. Anchored at its centre; its content size is the text's.
class Label : public Node {
public:
    bool init(std::string_view text, const TextStyle& style);

    const std::string& getString() const;
    /// Setting the same text again costs nothing.
    void setString(std::string_view text);
};

Ref<Label> label(std::string_view text, const TextStyle& style);

} // namespace engine
