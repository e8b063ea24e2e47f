#pragma once

#include <filesystem>

namespace desktop {

// Each throws a `std::runtime_error` of one plain line when there is no such place.

/// The assets that belong to this executable, in a build tree or installed.
std::filesystem::path findAssets();
/// The game's own directory under the XDG data directory.
std::filesystem::path defaultDataDirectory();
/// The absolute path of a directory, which is made if need be.
std::filesystem::path ensureDirectory(const std::filesystem::path& directory);

} // namespace desktop
