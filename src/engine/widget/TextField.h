#pragma once

#include "engine/flat/Label.h"
#include "engine/scene/TextReceiver.h"

namespace engine {

/// A box of typed text, from its top-left corner. Anchored at its centre; a touch gives it the keyboard.
class TextField : public TextReceiver {
public:
    bool init(Size size, const TextStyle& style, std::string_view placeholder);

    const std::string& getString() const { return string; }

    bool onTouchBegan(const Touch& touch) override;
    void insertText(std::string_view text) override;
    void composeText(std::string_view text) override;
    void deleteBackward() override;

private:
    void update(float seconds) override;
    void refresh();

    std::string string;
    std::string composition;
    Label* typed = nullptr;
    Label* hint = nullptr;
    Node* caret = nullptr;
    float sinceLastEdit = 0;
};

} // namespace engine
