#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace playtest {

/// A new, empty directory that goes, with all that is in it, when this does.
struct ScratchDirectory {
    ScratchDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "tessmark-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make a directory like " + pattern);
        path = pattern;
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

} // namespace playtest
