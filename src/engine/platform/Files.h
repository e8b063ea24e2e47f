#pragma once

#include "engine/core/Service.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file access. A relative path names an asset. A change that fails is reported on standard error.
class Files : public Service<Files> {
public:
    Files(std::filesystem::path assetRoot, const std::filesystem::path& writableDirectory);

    /// The absolute path of a file in the writable directory.
    std::string getWritablePath(std::string_view name) const;
    bool exists(std::string_view path) const;
    /// The file's content, out of its envelope if it has one. Nothing when it cannot be read.
    std::optional<std::string> read(std::string_view path) const;
    /// Replaces the file in one step: a crash or a full disk leaves the old one whole.
    bool write(std::string_view path, std::string_view content) const;
    /// Adds to the end of the file, which need not exist yet.
    bool append(std::string_view path, std::string_view content) const;
    /// Renames a damaged file to a name that is still free, so that the next write does not destroy it.
    bool moveAside(std::string_view path) const;

private:
    std::filesystem::path resolve(std::string_view path) const { return assetRoot / path; }

    std::filesystem::path assetRoot;
    std::filesystem::path writableDirectory;
};

} // namespace engine
