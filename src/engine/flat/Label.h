#pragma once

#include "engine/flat/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// TrueType text, sharp at the window's real resolution. Anchored at its centre; its content size is the text's.
/// The node's colour tints both the letters and their outline.
class Label : public Node {
public:
    bool init(std::string_view text, const TextStyle& textStyle);

    const std::string& getString() const { return string; }
    /// Setting the same text again costs nothing.
    void setString(std::string_view text);
    /// The place of a caret after the text, in the label's frame.
    Rect getCaret() const;

private:
    void draw(Renderer& renderer) override;
    void layOut();
    void rasterise(float scale);

    std::string string;
    TextStyle style;
    Font* font = nullptr;
    TextLayout layout;

    /// Made when first drawn. It holds the letters in white and, below them, their outline if they have one.
    std::unique_ptr<const Texture> texture;
    /// The pixels that each of the two has round the content box.
    int margin = 0;
};

Ref<Label> label(std::string_view text, const TextStyle& style);

} // namespace engine
