#pragma once

#include "engine/widget/Button.h"

// Every button here plays the click before it calls its handler.

using OnClick = std::function<void()>;

/// How far a button shrinks while it is held.
inline constexpr float kFirmPress = -0.1f;
inline constexpr float kLightPress = -0.07f;

/// Where a captioned button departs from the usual one.
struct ButtonLook {
    /// Empty for the usual image of its colour.
    std::string_view image;
    float pressZoom = kFirmPress;
    engine::Vec2 captionAt{85.5f, 40};
};

/// The two crosses that close dialogs.
inline constexpr std::string_view kLobbyCloseImage = "LobbyPlugin_Images_publicN_pub_close.png";
inline constexpr std::string_view kTableCloseImage = "lobby_Images_qdtr_public_btn_public_close.png";

/// A sheet's frame or a file, with no caption.
engine::Ref<engine::Button> imageButton(std::string_view image, OnClick onClick, float pressZoom = kFirmPress);
/// Captioned with the text of a language key.
engine::Ref<engine::Button> greenButton(std::string_view captionKey, OnClick onClick, const ButtonLook& look = {});
engine::Ref<engine::Button> yellowButton(std::string_view captionKey, OnClick onClick, const ButtonLook& look = {});
/// The cross in a dialog's corner.
engine::Ref<engine::Button> closeButton(OnClick onClick, std::string_view image = kLobbyCloseImage);
