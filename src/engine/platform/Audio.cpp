#include "engine/platform/Audio.h"

#include "engine/core/MissingAssets.h"
#include "engine/platform/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr int kForever = -1;
/// A file of this many bytes is streamed: about a quarter of a minute of MP3.
constexpr std::size_t kStreamedSize = std::size_t{256} * 1024;

class Device {
public:
    Device()
        : started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
          opened(started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (opened)
            Mix_CloseAudio();
        Mix_Quit();
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return opened; }

private:
    bool started;
    bool opened;
};

struct Free {
    void operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
    void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
};

/// Decoded samples, or a stream with the file that it reads from. Neither, when the file is unusable.
struct Sound {
    std::unique_ptr<Mix_Chunk, Free> samples;
    std::string file;
    std::unique_ptr<Mix_Music, Free> stream;
};

SDL_RWops* reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Without a device nothing is decoded, but a missing file is still worth a report.
bool isPresent(std::string_view path) {
    const bool present = Files::get().exists(path);
    if (!present)
        reportMissingAsset(path);
    return present;
}

} // namespace

class Audio::Mixer {
public:
    Mixer() {
        if (isOpen())
            Mix_AllocateChannels(kChannelCount);
    }

    bool isOpen() const { return device.isOpen(); }

    const Sound& load(std::string_view path) {
        if (const auto known = sounds.find(path); known != sounds.end())
            return known->second;

        Sound& sound = sounds[std::string{path}];
        auto file = Files::get().read(path);
        if (!file) {
            reportMissingAsset(path);
            return sound;
        }
        if (file->size() < kStreamedSize) {
            sound.samples.reset(Mix_LoadWAV_RW(reader(*file), SDL_TRUE));
        } else {
            sound.file = std::move(*file);
            sound.stream.reset(Mix_LoadMUS_RW(reader(sound.file), SDL_TRUE));
        }
        if (!sound.samples && !sound.stream)
            reportMissingAsset(path, Mix_GetError());
        return sound;
    }

    bool play(int id, std::string_view path, bool loop, float volume) {
        const Sound& sound = load(path);
        const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
        if (sound.stream) {
            streamId = id;
            Mix_VolumeMusic(level);
            return Mix_PlayMusic(sound.stream.get(), loop ? kForever : 0) == 0;
        }
        if (!sound.samples)
            return false;

        const int channel = takeChannel();
        channels[channel] = {id, loop};
        Mix_Volume(channel, level);
        return Mix_PlayChannel(channel, sound.samples.get(), loop ? kForever : 0) == channel;
    }

    void stop(int id) {
        if (id == streamId)
            Mix_HaltMusic();
        else if (const auto channel = channelOf(id))
            Mix_HaltChannel(*channel);
    }

    bool isPlaying(int id) const {
        if (id == streamId)
            return Mix_PlayingMusic() != 0;
        const auto channel = channelOf(id);
        return channel && Mix_Playing(*channel) != 0;
    }

private:
    struct Playing {
        int id = kNoSound;
        bool loops = false;
    };

    std::optional<int> channelOf(int id) const {
        const auto found = std::ranges::find(channels, id, &Playing::id);
        return found == channels.end() ? std::nullopt : std::optional<int>{found - channels.begin()};
    }

    /// A free channel, or else the one whose sound began longest ago. Loops are the last to give way.
    int takeChannel() const {
        if (const int free = Mix_GroupAvailable(-1); free >= 0)
            return free;
        const auto claim = [](const Playing& playing) { return std::pair{playing.loops, playing.id}; };
        return static_cast<int>(std::ranges::min_element(channels, {}, claim) - channels.begin());
    }

    Device device;
    std::map<std::string, Sound, std::less<>> sounds;
    std::array<Playing, kChannelCount> channels;
    int streamId = kNoSound;
};

Audio::Audio() : mixer(std::make_unique<Mixer>()) {
    if (!mixer->isOpen())
        mixer.reset();
}

Audio::~Audio() = default;

int Audio::play(std::string_view path, bool loop, float volume) {
    const bool started = mixer ? mixer->play(playedCount, path, loop, volume) : isPresent(path);
    return started ? playedCount++ : kNoSound;
}

void Audio::stop(int id) {
    if (mixer && id != kNoSound)
        mixer->stop(id);
}

bool Audio::isPlaying(int id) const {
    return mixer && id != kNoSound && mixer->isPlaying(id);
}

void Audio::preload(std::string_view path) {
    if (mixer)
        mixer->load(path);
    else
        isPresent(path);
}

} // namespace engine
