/*
 * Gives recipes their access to files and keeps the list of what they produce. Reading goes
 * through `source` and `readFile`, writing through `output`, which records the product and makes
 * its folder. The builder later stores that list to notice products that have vanished or are no
 * longer made. The free functions below also serve the builder's hashing.
 */
#include "core/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace art {

namespace fs = std::filesystem;

Workshop::Workshop(fs::path sourceRoot, fs::path outputRoot)
    : sourceRoot(std::move(sourceRoot)), outputRoot(std::move(outputRoot)) {}

fs::path Workshop::source(std::string_view path) const {
    return sourceRoot / path;
}

std::string Workshop::read(std::string_view path) const {
    return readFile(source(path));
}

void Workshop::write(std::string_view path, std::string_view bytes) {
    std::ofstream file(output(path), std::ios::binary);
    // The flush brings a write error, such as a full disk, to light here; the stream's destructor
    // would swallow it.
    if (!(file << bytes).flush())
        throw std::runtime_error(fmt::format("cannot write {}", path));
}

fs::path Workshop::output(std::string_view path) {
    // Recorded before the file exists, so a caller that asks for a place must also write there.
    // Otherwise the product counts as missing and the recipe runs again each time.
    products.emplace_back(path);
    fs::path place = outputRoot / path;
    fs::create_directories(place.parent_path());
    return place;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, which does no harm: its string is simply
    // empty.
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<fs::path> filesBelow(const fs::path& path) {
    // A missing path is not a folder either and comes back as it is, so the error arises when the
    // caller reads it.
    if (!fs::is_directory(path))
        return {path};
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // The iterator's order is unspecified. Unsorted, the same files could give another hash and
    // cause needless work.
    std::ranges::sort(files);
    return files;
}

fs::path installed(const fs::path& path, std::string_view package) {
    // Checks before use, so that the message can name the package instead of a bare path.
    if (!fs::exists(path))
        throw std::runtime_error(fmt::format("{} is missing: install the package {}", path.string(), package));
    return path;
}

} // namespace art
