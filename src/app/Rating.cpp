/*
 * Decides from stored counters whether a rating prompt is due, and books it in the same call.
 * Following the link ends the prompts for good, as does using up the list of intervals.
 */
#include "app/Rating.h"

#include "engine/platform/Settings.h"

#include <array>
#include <cstdint>

using engine::Settings;

namespace {

constexpr std::string_view kFollowedKey = "Google_ClickGoto";
constexpr std::string_view kPromptCountKey = "Google_TipCount";
constexpr std::string_view kWinsAtPromptKey = "Google_TipPlayCount";

/// Each prompt takes more wins than this since the one before.
constexpr std::array kWinsBetweenPrompts{3, 9, 14};

} // namespace

bool Rating::takePrompt(int winCount) {
    Settings& settings = Settings::get();
    const int prompts = settings.getInt(kPromptCountKey, 0);
    // The range test also guards the index below against a stored count that is out of bounds.
    if (settings.getInt(kFollowedKey, 0) != 0 || prompts < 0 || prompts >= std::ssize(kWinsBetweenPrompts))
        return false;
    // Strictly more: the earliest prompts come at 4, 14 and 29 wins. Subtracting in 64 bits cannot
    // overflow.
    if (std::int64_t{winCount} - settings.getInt(kWinsAtPromptKey, 0) <= kWinsBetweenPrompts[prompts])
        return false;

    settings.setInt(kPromptCountKey, prompts + 1);
    settings.setInt(kWinsAtPromptKey, winCount);
    return true;
}

void Rating::markFollowed() {
    Settings::get().setInt(kFollowedKey, 1);
}

std::string Rating::storeLink() {
    return "market://details?id=" PACKAGE_ID;
}
