/*
 * Wraps libpng so that any PNG variant comes out as 8-bit RGBA rows. The constructor parses the
 * header and sets up the conversions; `read` may then be called repeatedly, each call going on
 * where the last one stopped. libpng pulls its input through `takeBytes`, which eats away at
 * `unread`, and reports errors through `fail`, which throws.
 */
#include "engine/render/PngReader.h"

#include "engine/render/Image.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

/// In pixels. A damaged header must not ask for all the memory there is.
constexpr png_uint_32 kLongestSide = 16384;

// libpng requires that its error handler never returns; throwing meets that.
[[noreturn]] void fail(png_structp, png_const_charp complaint) {
    throw std::invalid_argument(complaint);
}

void ignore(png_structp, png_const_charp) {}

void takeBytes(png_structp png, png_bytep bytes, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > unread.size())
        fail(png, "it is cut short");
    std::memcpy(bytes, unread.data(), count);
    unread.remove_prefix(count);
}

} // namespace

PngReader::Handles::Handles()
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore)), info(png_create_info_struct(png)) {}

PngReader::Handles::~Handles() {
    png_destroy_read_struct(&png, &info, nullptr);
}

PngReader::PngReader(std::string_view file) : unread(file) {
    const auto& [png, info] = handles;
    // libpng keeps the address of `unread`, so the reader must stay where it was built.
    png_set_read_fn(png, &unread, takeBytes);
    png_set_user_limits(png, kLongestSide, kLongestSide);
    // Each chunk has a checksum of its own, which is far less work than this one over all the pixels.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);

    // Palettes, low bit depths and transparency entries are expanded, 16 bits cut to 8, grey
    // spread to three channels, and a missing alpha filled in as opaque. Each pixel thus takes the
    // four bytes that `read` counts on.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, UINT8_MAX, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(png);
    // Must follow the conversions, as it makes them take effect.
    png_read_update_info(png, info);
}

int PngReader::getWidth() const {
    return png_get_image_width(handles.png, handles.info);
}

int PngReader::getHeight() const {
    return png_get_image_height(handles.png, handles.info);
}

float PngReader::getDotsPerInch() const {
    return png_get_x_pixels_per_inch(handles.png, handles.info);
}

void PngReader::read(std::span<std::uint8_t> rgba) {
    const std::size_t row = std::size_t(getWidth()) * Image::kChannels;
    if (passes > 1 && rgba.size() != row * getHeight())
        fail(handles.png, "it is interlaced");
    // Each pass of an interlaced file refines the rows the earlier ones left in the same memory.
    // Bytes short of a whole row stay untouched: at a width of 100, 1000 bytes take two rows of
    // 400.
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t at = 0; at + row <= rgba.size(); at += row)
            png_read_row(handles.png, &rgba[at], nullptr);
}

} // namespace engine
