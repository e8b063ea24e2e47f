/*
 * Describes the variant to the shared client as one compile-time value, from its resources to its
 * win labels. The rule dialog takes that value as a template argument.
 */
#pragma once

#include "client/options/SettingRuleLayer.h"
#include "variant3/rules/GameServer.h"
#include "variant3/rules/WinRight.h"

namespace game4 {

// Whatever this variant does not define for itself is the shared client's.
using namespace client;

// Ties each check box to the rule flag it switches; the places form a grid of two columns and two
// rows.
inline constexpr auto kPlayOptions = std::to_array<PlayOption>({
    {&CustomRule::jiHuDianPao, "g4_wanfa_0", {152, 75}},
    {&CustomRule::siGuiHuPai, "g4_wanfa_1", {405, 75}},
    {&CustomRule::yiPaoDuoXiang, "g4_wanfa_2", {152, 25}},
    {&CustomRule::huan3Zhang, "g4_wanfa_3", {405, 25}},
});

// The stacks add up to 50, which at two tiles each holds the 100 tiles of this game.
inline constexpr VariantTraits kTraits{
    .gameId = kGameId,
    .variantName = "MJQuarrex",
    .variantResDir = "game/g4/",
    .tiles = {.firstSuit = 1},
    .wallStacks = {13, 12, 13, 12},
    .redealSeconds = 1,
    .ruleForm = {.defaults = {.maiMaMode = rules::MaiMaMode::OnePerSeat,
                              .magicMode = rules::MagicMode::None,
                              .siGuiHuPai = true,
                              .yiPaoDuoXiang = true},
                 .asksHorseSource = false,
                 .playRowHeight = 100,
                 .playOptions = kPlayOptions},
    .winNames = {.qiangGangHu = WinRight::QiangGangHu, .bestOf = kHandLabels, .eachOf = kBonusLabels},
};

using SettingRuleLayer = RuleDialogOf<kTraits>;

} // namespace game4
