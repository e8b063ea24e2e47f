#include "engine/flat/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

/// An open font, with the file that it goes on reading.
struct Font::Face {
    explicit Face(std::string content) : bytes(std::move(content)), started(TTF_Init() == 0) {
        handle.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, size));
    }
    ~Face() {
        handle.reset();
        if (started)
            TTF_Quit();
    }

    /// A change of either empties the library's glyph cache.
    TTF_Font* at(int newSize, int outline = 0) {
        if (std::exchange(size, newSize) != newSize)
            TTF_SetFontSize(handle.get(), size);
        if (TTF_GetFontOutline(handle.get()) != outline)
            TTF_SetFontOutline(handle.get(), outline);
        return handle.get();
    }

    /// Large enough for whole pixels to be exact measures.
    static constexpr int kMeasuringSize = 512;

    std::string bytes;
    bool started;
    int size = kMeasuringSize;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> handle{nullptr, TTF_CloseFont};
};

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void stamp(Font::Coverage& canvas, const SDL_Surface& glyph, int left, int top) {
    for (int y = std::max(0, -top); y < std::min(glyph.h, canvas.height - top); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(glyph.pixels) + y * glyph.pitch;
        for (int x = std::max(0, -left); x < std::min(glyph.w, canvas.width - left); ++x) {
            std::uint8_t& ink = canvas.ink[(top + y) * canvas.width + left + x];
            ink = std::max(ink, row[x]);
        }
    }
}

} // namespace

std::unique_ptr<Font> Font::open(std::string bytes) {
    auto face = std::make_unique<Face>(std::move(bytes));
    return face->handle ? std::make_unique<Font>(std::move(face)) : nullptr;
}

Font::Font(std::unique_ptr<Face> opened) : face(std::move(opened)) {
    TTF_Font* font = face->at(Face::kMeasuringSize);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    ascent = static_cast<float>(TTF_FontAscent(font)) / Face::kMeasuringSize;
    lineHeight = static_cast<float>(TTF_FontHeight(font)) / Face::kMeasuringSize;
}

Font::~Font() = default;

float Font::advanceOf(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face->at(Face::kMeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / Face::kMeasuringSize;
    }
    return entry->second;
}

void Font::paint(Coverage& canvas, std::span<const Glyph> glyphs, int size, int outline) {
    TTF_Font* font = face->at(size, outline);
    for (const Glyph& glyph : glyphs) {
        // A shaded glyph has one byte to a pixel: its place on the ramp from paper to ink.
        const Surface picture(TTF_RenderGlyph32_Shaded(font, glyph.code, {255, 255, 255, 255}, {0, 0, 0, 255}),
                              SDL_FreeSurface);
        int minX = 0;
        int maxY = 0;
        if (!picture || TTF_GlyphMetrics32(font, glyph.code, &minX, nullptr, nullptr, &maxY, nullptr) != 0)
            continue;
        // The picture is the glyph's cell, grown to hold whatever reaches out of it. The library's heights
        // count the outline twice.
        const int reachLeft = std::max(0, -minX) + outline;
        const int reachUp = std::max(TTF_FontAscent(font), maxY) - outline;
        stamp(canvas, *picture, static_cast<int>(std::lround(glyph.pen.x)) - reachLeft,
              static_cast<int>(std::lround(glyph.pen.y)) - reachUp);
    }
}

} // namespace engine
