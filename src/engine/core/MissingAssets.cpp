/*
 * Keeps each reported name in a set for the whole run, so a repeated report is dropped, even with
 * another reason.
 */
#include "engine/core/MissingAssets.h"

#include <fmt/core.h>

namespace engine {

namespace {
std::set<std::string, std::less<>> reported;
}

void reportMissingAsset(std::string_view name, std::string_view reason) {
    if (reported.contains(name))
        return;
    reported.emplace(name);
    fmt::print(stderr, "Asset left out: {}: {}\n", name, reason);
}

const std::set<std::string, std::less<>>& missingAssets() {
    return reported;
}

} // namespace engine
