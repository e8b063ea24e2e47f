#pragma once

#include "engine/flat/NineSlice.h"
#include "engine/flat/Sprite.h"
#include "engine/widget/Button.h"

/// Where a row's title stands: centred in a narrow column, or from the left edge of a wide one.
enum class RowTitle { Centred, Left };

/// A titled strip of options, for the rule dialogs and the settings. Anchored at its centre.
/// An option's position is the left end of its text, from the strip's lower-left corner.
class OptionRow : public engine::NineSlice {
public:
    static constexpr float kWidth = 650;

    bool init(std::string_view titleKey, float height, RowTitle title);

    /// Fills the row with options of which one is chosen. They are numbered from 1, and option n reads the text of
    /// `keyPrefix` and n - 1. With `chosen` out of range none is marked.
    void addRadios(std::string_view keyPrefix, std::span<const engine::Vec2> positions, int chosen,
                   const std::function<void(int)>& onChoose);
    /// Adds an option that flips at every press.
    void addCheckBox(std::string_view key, engine::Vec2 position, bool checked, std::function<void(bool)> onFlip);

private:
    struct Item {
        engine::Sprite* mark;
        engine::Button* button;
    };
    struct CheckBox {
        engine::Sprite* mark;
        bool checked;
    };

    Item createLabelItem(std::string_view key, engine::Vec2 position, std::string_view markImage,
                         std::function<void()> onClick);
    void markChosen(int number);

    std::vector<Item> radios;
    std::vector<CheckBox> checkBoxes;
};

engine::Ref<OptionRow> optionRow(std::string_view titleKey, float height, RowTitle title);
