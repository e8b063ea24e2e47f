#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// Where a recipe finds its sources and leaves its products. Every failure throws.
class Workshop {
public:
    Workshop(std::filesystem::path sourceRoot, std::filesystem::path outputRoot);

    /// The place of a file or folder of assets/.
    std::filesystem::path source(std::string_view path) const;
    /// The content of a file of assets/.
    std::string read(std::string_view path) const;
    /// Writes one product under the path by which the game names it.
    void write(std::string_view path, std::string_view bytes);
    /// The place of one product, for a library that writes the file itself.
    std::filesystem::path output(std::string_view path);

    const std::vector<std::string>& getProducts() const { return products; }

private:
    std::filesystem::path sourceRoot;
    std::filesystem::path outputRoot;
    std::vector<std::string> products;
};

/// One unit of work. Recipes run side by side, so none may read another's products.
struct Recipe {
    std::string name;
    /// The files and folders of assets/ that it reads; it runs again when one of them changes.
    std::vector<std::string> sources;
    std::function<void(Workshop&)> make;
};
using Recipes = std::vector<Recipe>;

/// The content of any file.
std::string readFile(const std::filesystem::path& path);
/// The file at `path`, or every file below it, in a fixed order.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& path);
/// Answers `path`, or throws an error that names the Debian package which brings it.
std::filesystem::path installed(const std::filesystem::path& path, std::string_view package);

} // namespace art
