/*
 * Lets the player set a variant's rules before a game and starts it with them. The saved rule is
 * loaded into a member, and every control writes to its own field of that copy. Nothing is stored
 * until the start button is pressed, so closing the dialog drops the changes. The traits are kept
 * by address and must outlive the layer.
 */
#include "client/options/SettingRuleLayer.h"

#include "app/GlobalMgr.h"
#include "client/VariantSettings.h"
#include "dialogs/OptionRow.h"
#include "engine/flat/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace client {
namespace {

constexpr auto kTwoChoices = std::to_array<Vec2>({{152, 25}, {405, 25}});
/// "No wild tile" is the third mode, but stands last.
constexpr auto kWildModes = std::to_array<Vec2>({{152, 25}, {268, 25}, {555, 25}, {412, 25}});
// Seven choices in three lines, at heights 120, 75 and 30, which is why their row is 150 high.
constexpr auto kHorseModes =
    std::to_array<Vec2>({{152, 120}, {490, 120}, {152, 75}, {321, 75}, {490, 75}, {152, 30}, {321, 30}});

} // namespace

bool SettingRuleLayer::init(const VariantTraits& traits) {
    variant = &traits;
    // Has to come before the rows, which take their first state from this copy.
    customRule = VariantSettings(traits).loadRule();
    Dialog::init("SettingRuleLayer");
    TextureCache::get().prefetch(traits.asset("game1_ui.png"));
    Node& frame = addDialogFrame(
        {.size = {700, 450}, .panelY = 213, .titleBarY = 438, .plateY = 440, .title = traits.variantName});

    rows = frame.add(create<ListView>(Size{OptionRow::kWidth, 300}, 10.0f)).at(25, 97);
    addModeRow("changci", 50, kTwoChoices, customRule.cellMode);
    addModeRow("guipai", 50, kWildModes, customRule.magicMode);
    addModeRow("maima", 150, kHorseModes, customRule.maiMaMode);
    // Without this row the loaded value stays as it was, and is saved and passed on with the rest.
    if (traits.ruleForm.asksHorseSource)
        addModeRow("maimapai", 50, kTwoChoices, customRule.maiMaPaiMode);
    addPlayOptions();
    frame.add(sprite("list_ledge.png")).at(350, 97);

    const ButtonLook look{.image = "lobby_Images_qdtr_public_btn_public_green.png"};
    const auto enter = [this] { onBtnChooseStartGame(); };
    frame.add(greenButton("jinruyouxi", enter, look)).at(350, 59);
    frame.add(closeButton([this] { removeFromParent(); })).at(685, 445);
    return true;
}

OptionRow& SettingRuleLayer::addRow(std::string_view titleKey, float height) {
    const Size size{OptionRow::kWidth, height};
    return rows->addItem(size).add(optionRow(titleKey, height, RowTitle::Centred)).at(size.centre());
}

void SettingRuleLayer::addModeRow(const std::string& titleKey, float height, std::span<const Vec2> positions,
                                  int& mode) {
    // The callback holds a reference to a field of `customRule`, so it writes there directly and
    // is good for as long as the layer lives. The row's title key with an underscore, such as
    // "changci_", starts the keys of its choices.
    addRow(titleKey, height).addRadios(titleKey + "_", positions, mode, [&mode](int chosen) { mode = chosen; });
}

void SettingRuleLayer::addPlayOptions() {
    OptionRow& row = addRow("wanfa", variant->ruleForm.playRowHeight);
    for (const PlayOption& option : variant->ruleForm.playOptions) {
        // The option names its flag by a pointer to member, so a variant can list its own check
        // boxes without any code here knowing them.
        bool& flag = customRule.*option.flag;
        row.addCheckBox(option.labelKey, option.position, flag, [&flag](bool checked) { flag = checked; });
    }
}

void SettingRuleLayer::onBtnChooseStartGame() {
    // The first press sets the mark and goes on; a second one finds it set and returns, so the
    // game isn't opened twice.
    if (std::exchange(started, true))
        return;
    VariantSettings(*variant).saveRule(customRule);
    GlobalMgr::getInstance().openGame(variant->gameId, customRule);
}

} // namespace client
