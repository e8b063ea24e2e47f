/*
 * Reads and writes a variant's rule options, bank and voice set in the settings store. Each key is
 * the variant's name followed by a fixed suffix, so variants do not share values. Loading and
 * saving walk the same tables of fields and suffixes, which keeps the two in step.
 */
#include "client/VariantSettings.h"

#include "client/Voices.h"
#include "engine/platform/Settings.h"

#include <algorithm>

using engine::Settings;
using rules::CustomRule;

namespace client {
namespace {

// Ties a member of the rule to the suffix it is stored under. Changing a suffix leaves values
// saved earlier unread.
template <class T>
struct StoredField {
    T CustomRule::*field;
    std::string_view suffix;
};

constexpr auto kModes = std::to_array<StoredField<int>>({
    {&CustomRule::cellMode, "_CellMode"},
    {&CustomRule::maiMaMode, "_MaiMaMode"},
    {&CustomRule::magicMode, "_MagicMode"},
    {&CustomRule::maiMaPaiMode, "_MaiMaPaiMode"},
});
constexpr auto kFlags = std::to_array<StoredField<bool>>({
    {&CustomRule::jiHuDianPao, "_JiHuDianPao"},
    {&CustomRule::siGuiHuPai, "_SiGuiHuPai"},
    {&CustomRule::yiPaoDuoXiang, "_YiPaoDuoXiang"},
    {&CustomRule::huan3Zhang, "_Huan3Zhang"},
});
constexpr std::string_view kBanker = "_Banker";
constexpr std::string_view kBankerNum = "_BankerNum";
constexpr std::string_view kDubType = "_DubType";

// The option's flag must have a row in `kFlags`, because the search result is dereferenced
// directly. A new flag needs its row there before a variant offers it.
std::string_view suffixOf(const PlayOption& option) {
    return std::ranges::find(kFlags, option.flag, &StoredField<bool>::field)->suffix;
}

} // namespace

CustomRule VariantSettings::loadRule() const {
    // Starting from the defaults gives each missing key its fallback. Modes are all read, but a
    // flag the variant does not offer keeps its default.
    CustomRule rule = variant.ruleForm.defaults;
    for (const auto& [mode, suffix] : kModes)
        rule.*mode = Settings::get().getInt(variant.key(suffix), rule.*mode);
    for (const PlayOption& option : variant.ruleForm.playOptions)
        rule.*option.flag = Settings::get().getBool(variant.key(suffixOf(option)), rule.*option.flag);
    return rule;
}

void VariantSettings::saveRule(const CustomRule& rule) const {
    for (const auto& [mode, suffix] : kModes)
        Settings::get().setInt(variant.key(suffix), rule.*mode);
    for (const PlayOption& option : variant.ruleForm.playOptions)
        Settings::get().setBool(variant.key(suffixOf(option)), rule.*option.flag);
}

VariantSettings::Bank VariantSettings::loadBank() const {
    const int seat = Settings::get().getInt(variant.key(kBanker), rules::kPlayerSeat);
    // The seat is checked because others use it as an index. The streak is read separately and is
    // 0 when nothing is stored.
    return {.seat = rules::isSeat(seat) ? seat : rules::kPlayerSeat,
            .streak = Settings::get().getInt(variant.key(kBankerNum), 0)};
}

void VariantSettings::saveBank(Bank bank) const {
    Settings::get().setInt(variant.key(kBanker), bank.seat);
    Settings::get().setInt(variant.key(kBankerNum), bank.streak);
}

int VariantSettings::loadDubType() const {
    constexpr int kDefault = DubType::RegionalWoman;
    const int dubType = Settings::get().getInt(variant.key(kDubType), kDefault);
    // The range check relies on `StandardMan` being the lowest voice set and `RegionalWoman` the
    // highest.
    return dubType >= DubType::StandardMan && dubType <= DubType::RegionalWoman ? dubType : kDefault;
}

void VariantSettings::saveDubType(int dubType) const {
    Settings::get().setInt(variant.key(kDubType), dubType);
}

} // namespace client
