#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Decodes a PNG file some rows at a time, straight into the caller's memory. Throws when the file is malformed.
class PngReader {
public:
    /// `file` is the content, which must outlive the reader.
    explicit PngReader(std::string_view file);

    int getWidth() const;
    int getHeight() const;
    /// 0 when the file does not say.
    float getDotsPerInch() const;
    /// Fills `rgba` with the next whole rows, with straight alpha. An interlaced file must be read all at once.
    void read(std::span<std::uint8_t> rgba);

private:
    struct Handles {
        Handles();
        Handles(const Handles&) = delete;
        Handles& operator=(const Handles&) = delete;
        ~Handles();

        png_struct_def* png;
        png_info_def* info;
    };

    Handles handles;
    std::string_view unread;
    int passes = 1;
};

} // namespace engine
