#pragma once

#include <map>
#include <string>
#include <string_view>

namespace art {

using Values = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{{name}}` by its value and each sum such as `{{width / 2 - 4}}` by its result, worked out from left
/// to right. An unknown name is an error.
std::string fillIn(std::string_view text, const Values& values);

} // namespace art
