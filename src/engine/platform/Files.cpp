#include "engine/platform/Files.h"

#include "engine/platform/Envelope.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// True only once the bytes are on the disk.
bool store(const fs::path& path, const char* mode, std::string_view content) {
    const File file{std::fopen(path.c_str(), mode)};
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

void reportFailure(std::string_view verb, const fs::path& path) {
    fmt::print(stderr, "Cannot {} {}: {}\n", verb, path.string(), std::strerror(errno));
}

} // namespace

Files::Files(fs::path assetRoot, const fs::path& writableDirectory) : assetRoot(std::move(assetRoot)) {
    // A directory that cannot be made shows itself at the first write.
    std::error_code ignored;
    this->writableDirectory = fs::current_path(ignored) / writableDirectory;
    fs::create_directories(this->writableDirectory, ignored);
}

std::string Files::getWritablePath(std::string_view name) const {
    return writableDirectory / name;
}

bool Files::exists(std::string_view path) const {
    std::error_code ignored;
    return fs::exists(resolve(path), ignored);
}

std::optional<std::string> Files::read(std::string_view path) const {
    const File file{std::fopen(resolve(path).c_str(), "rb")};
    if (!file)
        return std::nullopt;

    std::string content;
    std::array<char, 1 << 16> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        content.append(block.data(), count);
    if (std::ferror(file.get()))
        return std::nullopt;

    fileEnvelope::getInstane(content);
    return content;
}

bool Files::write(std::string_view path, std::string_view content) const {
    const fs::path target = resolve(path);
    // The process id keeps two running games out of each other's half-written files.
    const fs::path draft = fmt::format("{}.{}.tmp", target.string(), getpid());
    if (store(draft, "wb", content) && std::rename(draft.c_str(), target.c_str()) == 0)
        return true;

    reportFailure("write", target);
    std::remove(draft.c_str());
    return false;
}

bool Files::append(std::string_view path, std::string_view content) const {
    const fs::path target = resolve(path);
    if (store(target, "ab", content))
        return true;

    reportFailure("write", target);
    return false;
}

bool Files::moveAside(std::string_view path) const {
    std::string freeName = fmt::format("{}.damaged", path);
    for (int number = 2; exists(freeName); ++number)
        freeName = fmt::format("{}.damaged{}", path, number);

    const fs::path from = resolve(path);
    const fs::path to = resolve(freeName);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        reportFailure("rename", from);
        return false;
    }
    fmt::print(stderr, "{} is damaged; it is kept as {}\n", from.string(), to.string());
    return true;
}

} // namespace engine
