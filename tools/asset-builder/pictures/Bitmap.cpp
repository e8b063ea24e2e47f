/*
 * Writes a premultiplied bitmap to disk through libpng or libjpeg. The path's extension chooses
 * the writer, and both writers take their pixels one row at a time from straightRow, which undoes
 * the premultiplication. Both replace the library's error handler with one that throws, and hold
 * the library's state in a guard that releases it on every way out.
 */
#include "pictures/Bitmap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace art {

namespace {

constexpr int kDesignDotsPerInch = 72;
constexpr int kJpegQuality = 92;

/// One row as R, G, B, A bytes with straight alpha.
std::vector<uint8_t> straightRow(const Bitmap& bitmap, int y) {
    std::vector<uint8_t> row;
    row.reserve(static_cast<size_t>(bitmap.width) * 4);
    for (int x = 0; x < bitmap.width; ++x) {
        const uint32_t pixel = bitmap.at(x, y);
        const uint32_t alpha = pixel >> 24;
        // The shifts take red, green and blue in that order. Half of alpha is added to round to
        // the nearest value: a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128. A pixel
        // with no alpha has no colour to recover and would divide by zero, so it becomes black.
        for (const int shift : {16, 8, 0})
            row.push_back(alpha == 0 ? 0 : std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha));
        row.push_back(alpha);
    }
    return row;
}

void writePng(const Bitmap& bitmap, std::FILE* file) {
    const auto fail = [](png_structp, png_const_charp message) { throw std::runtime_error(message); };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng frees both structures in one call and wants the addresses of both pointers, so the
    // guard holds the address of png and the deleter refers to info.
    const auto destroy = [&info](png_structp* writer) { png_destroy_write_struct(writer, &info); };
    const std::unique_ptr<png_structp, decltype(destroy)> guard(&png, destroy);

    png_init_io(png, file);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Filters would make the file a little smaller, and much slower for the game to read.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    // An inch is 0.0254 metres. Multiplying before dividing keeps the precision: at scale 2 this
    // is 1440000 / 254 = 5669.
    const int dotsPerMetre = kDesignDotsPerInch * bitmap.scale * 10000 / 254;
    png_set_pHYs(png, info, dotsPerMetre, dotsPerMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.height; ++y)
        png_write_row(png, straightRow(bitmap, y).data());
    png_write_end(png, info);
}

void writeJpeg(const Bitmap& bitmap, std::FILE* file) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    // The standard handler ends the whole process, so it is replaced before the first call that
    // can fail.
    errors.error_exit = [](j_common_ptr) { throw std::runtime_error("cannot write a JPEG"); };
    jpeg_create_compress(&jpeg);
    const std::unique_ptr<jpeg_compress_struct, decltype(&jpeg_destroy_compress)> guard(&jpeg, jpeg_destroy_compress);

    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = bitmap.width;
    jpeg.image_height = bitmap.height;
    jpeg.input_components = 4;
    // The fourth byte of each pixel is skipped, as a JPEG has no alpha: a translucent pixel is
    // written in its full straight colour.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space set above, and they reset the density, which
    // therefore has to be set after them.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg.density_unit = 1; // dots an inch
    jpeg.X_density = jpeg.Y_density = kDesignDotsPerInch * bitmap.scale;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < bitmap.height; ++y) {
        auto row = straightRow(bitmap, y);
        JSAMPROW samples = row.data();
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
}

} // namespace

void save(const Bitmap& bitmap, const std::filesystem::path& path) {
    // The deleter discards what fclose answers, so the flush below is what reports data that could
    // not be written.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (file)
        (path.extension() == ".jpg" ? writeJpeg : writePng)(bitmap, file.get());
    if (!file || std::fflush(file.get()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

} // namespace art
