#include "app/Levels.h"

#include <array>

namespace {

/// The experience that each level takes to complete. The one after these has no end.
constexpr std::array kLevelSteps{100, 110, 120, 140, 170, 220,  260,  320,  390,
                                 480, 580, 690, 810, 990, 1230, 1530, 1860, 10000};

} // namespace

ExpData levelOf(int exp, const LanguageTable& language) {
    const auto title = [&](int level) { return language.find("level_" + std::to_string(level)); };

    int level = 1;
    int start = 0;
    for (const int step : kLevelSteps) {
        if (start <= exp && exp < start + step)
            return {exp, level, start + step, title(level), title(level + 1)};
        start += step;
        ++level;
    }
    return {exp, level, -1, title(level), language.find("level_max")};
}
