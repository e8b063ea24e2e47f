/*
 * Builds a strip whose options are each a text with a mark and an unseen button as its children.
 * Radios are told apart by the number kept as the button's tag, check boxes by their index in the
 * list. A press first updates the marks and then tells the caller, while the marking during
 * construction tells nobody.
 */
#include "dialogs/OptionRow.h"

#include "app/Language.h"
#include "dialogs/Buttons.h"
#include "dialogs/TextStyles.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::string_view kStripImage = "pub_frame_bg5.png";
constexpr TextStyle kOptionText = textStyle(24, {98, 79, 63});
/// How far an option's hit area reaches to the left of its text, to take in the mark.
constexpr float kMarkReach = 35;

std::string_view radioImage(bool chosen) {
    return chosen ? "LobbyPlugin_Images_BoxRoom_XuanZheQuan.png" : "LobbyPlugin_Images_BoxRoom_XuanZheQuanBack.png";
}

std::string_view checkBoxImage(bool checked) {
    return checked ? "LobbyPlugin_Images_BoxRoom_square_checked.png"
                   : "LobbyPlugin_Images_BoxRoom_square_nocchecked.png";
}

} // namespace

bool OptionRow::init(std::string_view titleKey, float height, RowTitle title) {
    if (!NineSlice::init(kStripImage, {18, 15, 19, 17}, {kWidth, height}))
        return false;

    const auto heading = add(label(tr(titleKey), kHeadingText));
    if (title == RowTitle::Centred)
        heading.at(55, height / 2);
    else
        heading.at(22, height / 2).anchored(anchor::kLeft);
    return true;
}

void OptionRow::addRadios(std::string_view keyPrefix, std::span<const Vec2> positions, int chosen,
                          const std::function<void(int)>& onChoose) {
    for (int number = 1; number <= std::ssize(positions); ++number) {
        const auto choose = [this, number, onChoose] {
            markChosen(number);
            onChoose(number);
        };
        // Options count from 1 and keys from 0: with the prefix "rule", option 3 reads "rule2".
        const std::string key = fmt::format("{}{}", keyPrefix, number - 1);
        radios.push_back(createLabelItem(key, positions[number - 1], radioImage(false), choose));
        radios.back().button->setTag(number);
    }
    markChosen(chosen);
}

void OptionRow::addCheckBox(std::string_view key, Vec2 position, bool checked, std::function<void(bool)> onFlip) {
    // The index is taken before the box is appended, so it is that of the new one. A reference
    // would dangle once a later box makes the vector grow.
    const auto flip = [this, index = checkBoxes.size(), onFlip = std::move(onFlip)] {
        CheckBox& box = checkBoxes[index];
        box.checked = !box.checked;
        box.mark->setImage(checkBoxImage(box.checked));
        onFlip(box.checked);
    };
    checkBoxes.push_back({createLabelItem(key, position, checkBoxImage(checked), flip).mark, checked});
}

OptionRow::Item OptionRow::createLabelItem(std::string_view key, Vec2 position, std::string_view markImage,
                                           std::function<void()> onClick) {
    Label& text = add(label(tr(key), kOptionText)).at(position).anchored(anchor::kLeft);
    const Size size = text.getContentSize();

    Sprite* mark = text.add(sprite(markImage)).at(-20, size.height / 2).named("sp");
    const auto hitArea = text.add(imageButton(kStripImage, std::move(onClick))).named("btn");
    // For a text 100 wide the area is 135 wide and runs from -35 to 100, so that a press on the
    // mark at -20 counts as well.
    hitArea->stretchTo({size.width + kMarkReach, 40});
    hitArea.at(-kMarkReach, size.height / 2).anchored(anchor::kLeft).faded(0);
    return {mark, hitArea};
}

void OptionRow::markChosen(int number) {
    for (const Item& radio : radios) {
        const bool chosen = radio.button->getTag() == number;
        // The chosen option cannot be pressed again, so onChoose is called for a change only. A
        // number out of range leaves every button enabled.
        radio.button->setEnabled(!chosen);
        radio.mark->setImage(radioImage(chosen));
    }
}

Ref<OptionRow> optionRow(std::string_view titleKey, float height, RowTitle title) {
    return create<OptionRow>(titleKey, height, title);
}
