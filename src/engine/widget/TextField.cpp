/*
 * Keeps the committed text apart from what the input method is still composing, and shows the two
 * joined in one label. Edits change these strings and end in refresh(), which brings label, hint,
 * position and caret back in line. Between edits, update() just blinks the caret while this field
 * owns the keyboard.
 */
#include "engine/widget/TextField.h"

#include "engine/core/Utf8.h"
#include "engine/flat/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widget/Bounds.h"
#include "engine/widget/Clipper.h"

#include <cmath>

namespace engine {

namespace {
constexpr int kHintOpacity = 120;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
} // namespace

bool TextField::init(Size size, const TextStyle& style, std::string_view placeholder) {
    setContentSize(size);
    setAnchorPoint(anchor::kCentre);
    listenForTouches();

    TextStyle wrapped = style;
    // Lines wrap a little early, so that the caret still fits after a full one: a box 580 wide
    // leaves 578 for text.
    wrapped.width = size.width - kCaretWidth;
    Node& box = add(create<Clipper>()).sized(size);
    hint = box.add(label(placeholder, wrapped)).anchored({0, 1}).at(0, size.height).faded(kHintOpacity);
    typed = box.add(label("", wrapped)).anchored(anchor::kBottomLeft);
    caret = typed->add(colorLayer(style.color, kOpaque)).sized({kCaretWidth, typed->getCaret().height}).hidden();
    refresh();
    return true;
}

bool TextField::onTouchBegan(const Touch& touch) {
    if (!isShown() || !covers(*this, touch))
        return false;
    Director::get().giveKeyboardTo(this);
    refresh();
    return true;
}

void TextField::insertText(std::string_view text) {
    string += text;
    composeText("");
}

void TextField::composeText(std::string_view text) {
    composition = text;
    refresh();
}

void TextField::deleteBackward() {
    // While it composes, the input method does its own deleting.
    if (composition.empty())
        dropLastCodePoint(string);
    refresh();
}

// The label hangs by its bottom-left corner: in a box 228 high, text 40 high sits at 188 and
// touches the top, while text 300 high stays at 0 and overflows upwards.
void TextField::refresh() {
    typed->setString(string + composition);
    hint->setVisible(typed->getString().empty());
    // Text that outgrows the box moves up, so that its last line stays in view.
    typed->setPosition({0, std::max(getContentSize().height - typed->getContentSize().height, 0.0f)});
    caret->setPosition({typed->getCaret().x, typed->getCaret().y});
    // Restarts the blink in its visible half, so that the caret shows right after an edit.
    sinceLastEdit = 0;
}

void TextField::update(float seconds) {
    sinceLastEdit = std::fmod(sinceLastEdit + seconds, kBlinkSeconds);
    caret->setVisible(Director::get().getKeyboardOwner() == this && sinceLastEdit < kBlinkSeconds / 2);
}

} // namespace engine
