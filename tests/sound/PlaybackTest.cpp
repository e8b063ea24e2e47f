/*
 * Plays encoded sounds back through SDL_mixer and measures the samples that come out. The fixture
 * opens a dummy device in a fixed format, and the decoder relies on it, since the mixer converts
 * each file to the format of the open device. One test encodes a loop of its own; the others go
 * through the game's assets.
 */
#include "core/Recipe.h"
#include "sound/Mp3.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>

namespace art::sound {
namespace {

/// Hears the sounds through the game's own decoder.
class Playback : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the device is opened, because that is when SDL picks its driver; no
        // sound card is needed then.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    /// Left and right samples in turn.
    static Signal decode(const std::string& file) {
        // The 1 lets the mixer close the memory stream, and the pointer frees the chunk even if
        // copying the samples throws.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), file.size()), 1), Mix_FreeChunk);
        if (!chunk)
            throw std::runtime_error(Mix_GetError());
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        // alen counts bytes, so it is divided down to a number of floats.
        return {samples, samples + chunk->alen / sizeof(float)};
    }

    const std::filesystem::path assets = TESSMARK_ASSET_DIR;
};

TEST_F(Playback, ALoopComesBackWholeAndCleanAtItsSeam) {
    // Whole cycles, at their crest on the seam, in a length that is no multiple of an MP3 frame.
    Signal wave(20000);
    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] = 0.5 * std::cos(2 * std::numbers::pi * i / 100);

    const Signal heard = decode(encodeMp3Loop({wave, wave}));
    // Exactly two channels of the original length: padding left in by the codec would make a gap
    // at the seam.
    ASSERT_EQ(heard.size(), 2 * wave.size());
    for (size_t i = 0; i < wave.size(); ++i)
        ASSERT_NEAR(heard[2 * i], wave[i], 0.01) << "sample " << i;
}

TEST_F(Playback, EveryVoiceNamesEveryTileInItsOwnWay) {
    for (const auto* folder : {"game_common/music/Man", "game_common/music/Woman", "game/g1/music/sv_man",
                               "game/g2/music/sv_woman", "game/g4/music/sv_woman"}) {
        std::set<std::string> calls;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= (suit < 3 ? 9 : 7); ++rank)
                calls.insert(readFile(assets / folder / fmt::format("m_{}.mp3", suit * 16 + rank)));
        // The set holds whole file contents, so two tiles with the same recording would count
        // once. Three suits of nine and seven honours make 34.
        EXPECT_EQ(calls.size(), 34) << folder;
    }
}

TEST_F(Playback, NothingIsSilentAndTheMusicAVoiceAndTwoEffectsDoNotClip) {
    std::map<std::string, float> loudest;
    for (const auto& file : filesBelow(assets)) {
        if (file.extension() != ".mp3")
            continue;
        const bool isVoice = file.parent_path().filename() != "music";
        float& record = loudest[isVoice ? "voice" : file.stem() == "bgm_game12" ? "music" : "effect"];
        const float peak = peakOf(decode(readFile(file)));
        EXPECT_GT(peak, 0.05) << file;
        record = std::max(record, peak);
    }
    // Peaks are added as if all met at one instant; below 1 even that worst case fits. A kind
    // without files throws here.
    EXPECT_LT(loudest.at("music") + loudest.at("voice") + 2 * loudest.at("effect"), 1);
}

} // namespace
} // namespace art::sound
