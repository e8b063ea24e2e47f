#pragma once

#include "engine/core/Service.h"

#include <memory>
#include <string_view>

namespace engine {

/// Plays sound files, many at once. With no sound device everything works, silently.
///
/// A short file is decoded once and kept. A long one is music: it is streamed, one at a time, so it costs no wait.
class Audio : public Service<Audio> {
public:
    static constexpr int kNoSound = -1;

    Audio();
    ~Audio();

    /// Answers the id of this playing, or `kNoSound` for a missing or malformed file. `volume` runs from 0 to 1.
    int play(std::string_view path, bool loop = false, float volume = 1);
    /// Does nothing when that playing is already over.
    void stop(int id);
    bool isPlaying(int id) const;
    /// Loads the file now, so that its first playing is prompt.
    void preload(std::string_view path);
    /// How many playings have started.
    int getPlayedCount() const { return playedCount; }

private:
    class Mixer;

    /// Null without a device.
    std::unique_ptr<Mixer> mixer;
    int playedCount = 0;
};

} // namespace engine
