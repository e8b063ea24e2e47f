/*
 * Renders SVG text into a bitmap with librsvg and cairo. The first call to renderSvg swaps in a
 * font setup that holds one font file; each call then parses the text, reads its size and lets
 * cairo draw straight into the bitmap's own pixels. Library objects sit in handles, so they are
 * released when an exception cuts the work short too.
 */
#include "pictures/Svg.h"

#include "core/Recipe.h"
#include "pictures/Handle.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <mutex>

namespace art {

namespace {

/// Hides the machine's own fonts and font settings, so that lettering is the same everywhere.
void useOnlyBrushFont(const std::filesystem::path& font) {
    const Handle<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(font.c_str())) ||
        !FcConfigSetCurrent(config.get()))
        throw std::runtime_error("cannot load " + font.string());
}

[[noreturn]] void fail(GError* error) {
    // Takes over the error; its message is copied into the exception before the handle frees it.
    const Handle<GError, g_error_free> owner(error);
    throw std::runtime_error(error->message);
}

} // namespace

std::filesystem::path brushFont() {
    return installed("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", "fonts-lxgw-wenkai");
}

Bitmap renderSvg(std::string_view svg, int scale) {
    static std::once_flag fontsChosen;
    // Threads that arrive meanwhile wait here until the font is in place. If loading it throws,
    // the next call tries again.
    std::call_once(fontsChosen, useOnlyBrushFont, brushFont());

    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document)
        fail(error);
    RsvgRectangle size{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &size.width, &size.height))
        throw std::runtime_error("a drawing needs a width and a height");

    // A fractional size is rounded up before scaling, so a width of 10.2 at scale 2 gives 22
    // pixels.
    Bitmap bitmap(static_cast<int>(std::ceil(size.width)) * scale, static_cast<int>(std::ceil(size.height)) * scale);
    bitmap.scale = scale;
    // The surface only borrows the bitmap's memory, so the pixels must not be reallocated while it
    // is in use. ARGB32 takes four bytes a pixel, hence the stride.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4));
    const Handle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    cairo_scale(canvas.get(), scale, scale);
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &size, &error))
        fail(error);
    // Cairo may hold drawing back, so the pixels are sure to be complete only after a flush.
    cairo_surface_flush(surface.get());
    return bitmap;
}

} // namespace art
