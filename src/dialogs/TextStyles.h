#pragma once

#include "app/AssetPaths.h"
#include "engine/flat/Label.h"

inline constexpr engine::Color kBrown{123, 88, 66};
inline constexpr engine::Color kOrange{189, 110, 64};
inline constexpr engine::Color kGrey{127, 127, 127};

/// The game's font in one size and colour.
constexpr engine::TextStyle textStyle(float size, engine::Color color = engine::kWhite,
                                      engine::Align align = engine::Align::Left) {
    return {.font = kGameFont, .size = size, .color = color, .align = align};
}

/// On a dialog's title plate.
inline constexpr engine::TextStyle kTitleText = textStyle(28, {120, 91, 65});
inline constexpr engine::TextStyle kBodyText = textStyle(24, kBrown);
/// Headings and row titles.
inline constexpr engine::TextStyle kHeadingText = textStyle(24, kOrange);
/// The small print at the foot of a dialog.
inline constexpr engine::TextStyle kHintText = textStyle(17, kGrey);
