#pragma once

#include "app/Language.h"

/// Where a player's experience stands among the levels.
struct ExpData {
    int exp = 0;
    int level = 0;
    /// The experience at which the next level begins; -1 at the top.
    int nextLevelExp = 0;
    std::string levelName;
    std::string nextLevelName;
};

/// The level that `exp` reaches, with its titles.
ExpData levelOf(int exp, const LanguageTable& language);
