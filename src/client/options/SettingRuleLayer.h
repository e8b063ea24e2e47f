#pragma once

#include "client/VariantTraits.h"
#include "dialogs/Dialog.h"
#include "engine/widget/ListView.h"

class OptionRow;

namespace client {

/// The lobby's door to a variant: its rule options. They are saved on entering, and forgotten on closing.
class SettingRuleLayer : public Dialog {
public:
    bool init(const VariantTraits& traits);

private:
    OptionRow& addRow(std::string_view titleKey, float height);
    /// The options are the values of `mode` from 1 on, and their keys start with the title's.
    void addModeRow(const std::string& titleKey, float height, std::span<const engine::Vec2> positions, int& mode);
    void addPlayOptions();
    void onBtnChooseStartGame();

    const VariantTraits* variant = nullptr;
    rules::CustomRule customRule;
    bool started = false;
    engine::ListView* rows = nullptr;
};

/// The rule dialog of one variant.
template <const VariantTraits& Traits>
class RuleDialogOf final : public SettingRuleLayer {
public:
    bool init() { return SettingRuleLayer::init(Traits); }
};

} // namespace client
