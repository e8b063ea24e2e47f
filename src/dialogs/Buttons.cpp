/*
 * Builds the game's buttons in layers: the coloured ones add a caption to an image button, and the
 * image button wraps the handler so that the click sound comes first.
 */
#include "dialogs/Buttons.h"

#include "app/Language.h"
#include "app/MusicMgr.h"
#include "dialogs/TextStyles.h"

using namespace engine;

namespace {

struct ButtonColour {
    std::string_view image;
    Color outline;
};
constexpr ButtonColour kGreen{"btn_public_green.png", {25, 148, 67}};
constexpr ButtonColour kYellow{"btn_public_yellow.png", {175, 123, 47}};

// The colour supplies the image only when the look names none, but its outline is used either way.
// The caption is a child of the button's image, so captionAt is measured within that image.
Ref<Button> captionedButton(const ButtonColour& colour, std::string_view captionKey, OnClick onClick,
                            const ButtonLook& look) {
    const TextStyle style{.font = kGameFont, .size = 24, .outlineColor = colour.outline, .outline = 2};
    auto button = imageButton(look.image.empty() ? colour.image : look.image, std::move(onClick), look.pressZoom);
    button->getImage().add(label(tr(captionKey), style)).at(look.captionAt);
    return button;
}

} // namespace

Ref<Button> imageButton(std::string_view image, OnClick onClick, float pressZoom) {
    // The handler is moved into the closure, which the button keeps. An empty handler is allowed
    // and leaves a button that only clicks.
    const auto press = [onClick = std::move(onClick)] {
        playClick();
        if (onClick)
            onClick();
    };
    return create<Button>(image, press, pressZoom);
}

Ref<Button> greenButton(std::string_view captionKey, OnClick onClick, const ButtonLook& look) {
    return captionedButton(kGreen, captionKey, std::move(onClick), look);
}

Ref<Button> yellowButton(std::string_view captionKey, OnClick onClick, const ButtonLook& look) {
    return captionedButton(kYellow, captionKey, std::move(onClick), look);
}

Ref<Button> closeButton(OnClick onClick, std::string_view image) {
    return imageButton(image, std::move(onClick));
}
