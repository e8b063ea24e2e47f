/*
 * Reads what the mixer really puts out and compares it with the decoded file, sample by sample or
 * by its peak. For that, SDL's disk driver writes to a named pipe instead of a sound card. The
 * other tests go by sound ids, the played count and the list of missing assets, and the last one
 * runs without a device.
 */
#include "engine/platform/Audio.h"
#include "engine/core/MissingAssets.h"
#include "engine/platform/Files.h"
#include "support/ScratchDirectory.h"

#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <span>

namespace engine {
namespace {

constexpr const char* kClick = "game_common/music/buttonclick.mp3";
constexpr const char* kMusic = "game_common/music/bgm_game12.mp3";

using Samples = std::vector<std::int16_t>;

/// Mixes into a pipe, so the sound advances only as far as the test listens.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        const std::string pipe = files.getWritablePath("speaker");
        mkfifo(pipe.c_str(), S_IRWXU);
        // Opened both ways, so that it does not wait for a writer, and the mixer finds a reader
        // when it opens its end.
        speaker.open(pipe, std::ios::in | std::ios::out | std::ios::binary);
        // A write to the pipe after its reader has closed would otherwise end the process.
        std::signal(SIGPIPE, SIG_IGN);
        setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        // Built only now, because SDL reads these variables when the device is opened.
        audio.emplace();
    }
    ~AudioTest() override {
        // Closed before `audio` is destroyed: a mixer blocked on a full pipe then gets an error
        // and can finish, instead of waiting for a reader.
        speaker.close();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// The next `count` samples from the first that is not silent.
    Samples listen(std::size_t count) {
        // A limit on the wait, so that a sound that never starts fails its test instead of hanging
        // it.
        constexpr int kLongestSilence = 1000000;
        Samples heard(count);
        for (int waited = 0; heard[0] == 0 && waited < kLongestSilence; ++waited)
            read(std::span{heard}.first(1));
        read(std::span{heard}.subspan(1));
        return heard;
    }

    Samples decode(std::string_view path) const {
        const std::string file = files.read(path).value_or("");
        // SDL_mixer converts the file to the format of the open device, so the result compares
        // directly with what is heard. `audio` must therefore exist by now.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), Mix_FreeChunk);
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // `alen` counts bytes, and the samples are copied because the chunk is freed on return.
        return {samples, samples + chunk->alen / sizeof(std::int16_t)};
    }

    ScratchDirectory scratch;
    Files files{TESSMARK_ASSET_DIR, scratch.path};
    std::optional<Audio> audio;

private:
    void read(std::span<std::int16_t> samples) {
        speaker.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    }

    std::fstream speaker;
};

int peakOf(const Samples& samples) {
    return std::ranges::max(samples);
}

TEST_F(AudioTest, StreamedMusicLoopsWithoutAGap) {
    constexpr std::size_t kPastTheSeam = 20000;
    const Samples tune = decode(kMusic);
    // `listen` begins at the first sound, so the tune's own leading silence has to be left out for
    // the two to line up.
    const std::size_t start = std::ranges::find_if(tune, [](int sample) { return sample != 0; }) - tune.begin();

    const int id = audio->play(kMusic, true);
    const Samples heard = listen(tune.size() + kPastTheSeam);
    // Checks from 20,000 samples before the tune's length to 20,000 past it; the remainder leads
    // from the last sample back to the first.
    for (std::size_t i = tune.size() - kPastTheSeam; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i], tune[(start + i) % tune.size()], 2) << "sample " << i << " of " << tune.size();

    EXPECT_TRUE(audio->isPlaying(id));
    audio->stop(id);
    EXPECT_FALSE(audio->isPlaying(id));
}

TEST_F(AudioTest, APreloadedSoundNeedsItsFileNoMoreAndPlaysAtItsVolume) {
    const std::string copy = files.getWritablePath("copy.mp3");
    files.write(copy, files.read(kClick).value_or(""));
    audio->preload(copy);
    // With the file gone, the sound can only come from what was preloaded.
    std::filesystem::remove(copy);

    const Samples click = decode(kClick);
    audio->play(copy, false, 0.5f);
    EXPECT_NEAR(peakOf(listen(click.size())), peakOf(click) / 2.0, 2);
}

TEST_F(AudioTest, AFloodOfSoundsSparesALoopAndAStaleIdStopsNothing) {
    const int loop = audio->play(kClick, true);
    const int first = audio->play(kClick);
    for (int i = 0; i < 100; ++i)
        EXPECT_NE(audio->play(kClick), Audio::kNoSound);
    // The loop, `first` and the 100 sounds of the flood.
    EXPECT_EQ(audio->getPlayedCount(), 102);
    EXPECT_FALSE(audio->isPlaying(first));

    const int last = audio->play(kClick, true);
    // This counts on rising ids, and so passes over `loop`. The places of the old sounds may have
    // gone to newer ones, which must play on.
    for (int stale = first; stale < last; ++stale)
        audio->stop(stale);
    EXPECT_TRUE(audio->isPlaying(loop));
    EXPECT_TRUE(audio->isPlaying(last));
}

TEST_F(AudioTest, AnUnusableFileIsReportedAndLeftOut) {
    const std::pair<const char*, std::string> contents[] = {{"empty.mp3", ""},
                                                            {"cut.mp3", files.read(kClick).value_or("").substr(0, 30)},
                                                            {"long-noise.mp3", std::string(300000, 'x')}};
    for (const auto& [name, content] : contents)
        files.write(files.getWritablePath(name), content);
    // The first is never written; the others are empty, cut to 30 bytes, or long but not music.
    for (const char* name : {"absent.mp3", "empty.mp3", "cut.mp3", "long-noise.mp3"}) {
        EXPECT_EQ(audio->play(files.getWritablePath(name)), Audio::kNoSound) << name;
        EXPECT_TRUE(missingAssets().contains(files.getWritablePath(name))) << name;
    }
    EXPECT_EQ(audio->getPlayedCount(), 0);
}

TEST(SilentAudio, WithNoDeviceSoundsAreOnlyCounted) {
    const ScratchDirectory scratch;
    const Files files{TESSMARK_ASSET_DIR, scratch.path};
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio audio;
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const int id = audio.play(kMusic, true);
    EXPECT_FALSE(audio.isPlaying(id));
    audio.stop(id);
    // Files are looked for even without a device, and one that is not found is left out of the
    // count.
    EXPECT_EQ(audio.play("absent.mp3"), Audio::kNoSound);
    EXPECT_EQ(audio.getPlayedCount(), 1);
}

} // namespace
} // namespace engine
