#pragma once

#include "engine/flat/BitmapFont.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// One line of text in a bitmap font. Anchored at its centre; its content size is the text's.
class BitmapLabel : public Node {
public:
    bool init(std::string_view text, std::string_view fontPath);

    const std::string& getString() const { return string; }
    void setString(std::string_view text);

private:
    void draw(Renderer& renderer) override;

    const BitmapFont* font = nullptr;
    std::string string;
    std::vector<Quad> quads;
};

Ref<BitmapLabel> bitmapLabel(std::string_view text, std::string_view fontPath);

} // namespace engine
