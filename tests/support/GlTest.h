#pragma once

#include "engine/Engine.h"
#include "engine/core/MissingAssets.h"
#include "support/ScratchDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << int(color.r) << ", " << int(color.g) << ", " << int(color.b) << ')';
}

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

/// Matches a colour, give or take the rounding of filters and blends.
MATCHER_P(LooksLike, wanted, "is about " + testing::PrintToString(wanted)) {
    constexpr int kTolerance = 3;
    return std::abs(arg.r - wanted.r) <= kTolerance && std::abs(arg.g - wanted.g) <= kTolerance &&
           std::abs(arg.b - wanted.b) <= kTolerance;
}

/// A whole engine on a real offscreen context, one pixel to a design unit, with the game's assets and an empty scene.
class GlTest : public testing::Test {
    ScratchDirectory scratch;

protected:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 578;

    GlTest() {
        engine.director.setDesignResolution({kWidth, kHeight});
        engine.director.replaceScene(create<Scene>());
    }

    Scene& scene() const { return *engine.director.getRunningScene(); }

    /// Steps the clock in frames of 1/60 s.
    void pass(float seconds) {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame)
            engine.director.step(1.0f / 60);
    }

    /// Draws a frame, for `pixel` to look at.
    const Renderer::Statistics& draw() {
        engine.drawFrame();
        shot = engine.renderer.readPixels();
        return engine.renderer.getStatistics();
    }

    /// Of the frame drawn last, y up.
    Color pixel(int x, int y) const {
        const std::size_t at = ((shot.height - 1 - y) * shot.width + x) * Image::kChannels;
        return {shot.rgba.at(at), shot.rgba.at(at + 1), shot.rgba.at(at + 2)};
    }

    /// Makes a file of this test's own, and answers the path to load it by.
    std::string writeFile(std::string_view name, std::string_view content) const {
        std::string path = engine.files.getWritablePath(name);
        EXPECT_TRUE(engine.files.write(path, content));
        return path;
    }
    std::string writeImage(std::string_view name, const Image& image) const {
        std::string path = engine.files.getWritablePath(name);
        EXPECT_TRUE(image.savePng(path));
        return path;
    }

    Engine engine{{.assetRoot = TESSMARK_ASSET_DIR,
                   .writableDirectory = scratch.path,
                   .window = {.width = kWidth, .height = kHeight, .offscreen = true}}};
    Image shot;
};

} // namespace engine
