/*
 * Gathers the constants that fit the shared client to this variant, and makes its rule dialog from
 * them.
 */
#pragma once

#include "client/options/SettingRuleLayer.h"
#include "variant1/rules/GameServer.h"
#include "variant1/rules/WinRight.h"

namespace game1 {

// Whatever this variant does not define for itself is the shared client's.
using namespace client;

inline constexpr auto kPlayOptions = std::to_array<PlayOption>({
    {&CustomRule::siGuiHuPai, "wanfa_1", {152, 25}},
});

// This has to stay a constant expression, because RuleDialogOf takes it as a template argument.
// The names of a win come from eachOf alone, so a hand can go by several at once.
inline constexpr VariantTraits kTraits{
    .gameId = kGameId,
    .variantName = "MJSarnovi",
    .variantResDir = "game/g1/",
    .ruleForm = {.defaults = {.maiMaMode = rules::MaiMaMode::SixWithoutWild, .magicMode = rules::MagicMode::TurnedUp},
                 .playOptions = kPlayOptions},
    .winNames = {.qiangGangHu = WinRight::QiangGangHu, .eachOf = kHandLabels},
};

using SettingRuleLayer = RuleDialogOf<kTraits>;

} // namespace game1
