/*
 * Finds the directories the game reads from and writes to, turning failures of SDL and the file
 * system into exceptions with a message fit for the command line.
 */
#include "desktop/Places.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>

namespace fs = std::filesystem;

namespace desktop {

namespace {

// Takes ownership of a string allocated by SDL, which must go back through SDL_free. The returned
// path holds its own copy, made before the buffer is released.
fs::path adopt(char* path, std::string_view what) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    if (!owned)
        throw std::runtime_error(fmt::format("Cannot find {} ({})", what, SDL_GetError()));
    return owned.get();
}

} // namespace

fs::path findAssets() {
    const fs::path home = adopt(SDL_GetBasePath(), "the executable's directory");
    // Both places are relative to the executable, and the first that exists wins.
    for (const char* place : {"../assets", "../share/tessmark/assets"})
        if (fs::is_directory(home / place))
            return fs::canonical(home / place);
    throw std::runtime_error(fmt::format("Cannot find the assets that belong with {}", home.string()));
}

fs::path defaultDataDirectory() {
    return adopt(SDL_GetPrefPath("", "tessmark"), "a directory for the profile; name one with --data-dir");
}

fs::path ensureDirectory(const fs::path& directory) {
    // With an error code the call does not throw on a file system failure, so the message can be
    // worded here. A directory that already exists is no error.
    std::error_code error;
    fs::create_directories(directory, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot keep data in {} ({})", directory.string(), error.message()));
    return fs::absolute(directory);
}

} // namespace desktop
