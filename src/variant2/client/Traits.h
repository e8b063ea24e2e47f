/*
 * Gathers the constants that fit the shared client to this variant, and makes its rule dialog from
 * them.
 */
#pragma once

#include "client/options/SettingRuleLayer.h"
#include "variant2/rules/GameServer.h"
#include "variant2/rules/WinRight.h"

namespace game2 {

// Whatever this variant does not define for itself is the shared client's.
using namespace client;

inline constexpr auto kPlayOptions = std::to_array<PlayOption>({
    {&CustomRule::jiHuDianPao, "wanfa_0", {152, 25}},
    {&CustomRule::siGuiHuPai, "wanfa_1", {325, 25}},
    {&CustomRule::yiPaoDuoXiang, "wanfa_2", {490, 25}},
});

// The main name of a win comes from bestOf, whose list therefore has to run from the highest hand
// down; eachOf adds the bonuses. RuleDialogOf needs all this as a constant expression.
inline constexpr VariantTraits kTraits{
    .gameId = kGameId,
    .variantName = "MJTolvane",
    .variantResDir = "game/g2/",
    .ruleForm = {.defaults = {.maiMaMode = rules::MaiMaMode::OnePerSeat, .magicMode = rules::MagicMode::None},
                 .playOptions = kPlayOptions},
    .winNames = {.qiangGangHu = WinRight::QiangGangHu, .bestOf = kHandLabels, .eachOf = kBonusLabels},
};

using SettingRuleLayer = RuleDialogOf<kTraits>;

} // namespace game2
