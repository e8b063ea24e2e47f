#pragma once

#include "rules/CustomRule.h"
#include "rules/TileSet.h"

#include <glm/vec2.hpp>

#include <string>

namespace client {

/// A check box of the rule dialog.
struct PlayOption {
    bool rules::CustomRule::*flag;
    std::string_view labelKey;
    /// The label's left end in its row.
    glm::vec2 position;
};

/// What a variant's rule dialog asks.
struct RuleForm {
    rules::CustomRule defaults;
    bool asksHorseSource = true;
    float playRowHeight = 50;
    std::span<const PlayOption> playOptions;
};

/// How the result screen names a variant's wins.
struct WinNames {
    /// The right of a win by robbing a kong.
    rules::CChiHuRight qiangGangHu = 0;
    /// A win goes by the first of these that it holds,
    std::span<const rules::RightLabel> bestOf;
    /// and then by each of these.
    std::span<const rules::RightLabel> eachOf;
};

/// Everything that sets one variant's screens apart and is mere data.
struct VariantTraits {
    int gameId = 0;
    /// The language key of its title, and the start of its settings keys.
    std::string_view variantName;
    std::string_view variantResDir;
    rules::TileSet tiles;
    /// The stacks of two on each side of the wall.
    rules::PerSeat<int> wallStacks{17, 17, 17, 17};
    /// How long a new hand from the change-all-tiles prop is shown before play goes on.
    float redealSeconds = 0.5f;
    RuleForm ruleForm;
    WinNames winNames;

    /// The path of a file in its asset folder.
    std::string asset(std::string_view name) const { return std::string(variantResDir).append(name); }
    /// Its key in the settings store.
    std::string key(std::string_view suffix) const { return std::string(variantName).append(suffix); }
};

} // namespace client
