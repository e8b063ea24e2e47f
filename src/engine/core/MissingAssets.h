#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Notes that a file, frame or text had to be left out. Each name goes to standard error once.
void reportMissingAsset(std::string_view name, std::string_view reason = "not found");
/// Every name reported so far.
const std::set<std::string, std::less<>>& missingAssets();

} // namespace engine
