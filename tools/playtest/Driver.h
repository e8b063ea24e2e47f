#pragma once

#include "desktop/Host.h"
#include "engine/platform/UrlOpener.h"
#include "playtest/Bench.h"
#include "playtest/GameProbe.h"
#include "playtest/ScratchDirectory.h"
#include "playtest/Search.h"
#include "playtest/Stats.h"

namespace playtest {

/// The real game, offscreen, on a fixed step and as fast as it will go. The same calls with the same seed give the same
/// result. Positions are design units, y up; Search.h finds what is on the screen.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Options {
        int width = 1280;
        int height = 720;
        /// Empty for a new profile that is thrown away afterwards.
        std::filesystem::path dataDirectory;
        /// Of `rand()`, once the game has started.
        unsigned seed = 1;
    };

    /// Starts the game, which shows the lobby. Throws what `desktop::Host` throws.
    explicit Driver(const Options& options);

    /// Steps the game without drawing.
    void wait(float seconds);
    /// Steps until `condition` holds. False when it still does not after `seconds`.
    bool waitUntil(const std::function<bool()>& condition, float seconds);
    std::int64_t getFrameCount() const { return frameCount; }

    /// One event of a finger, and a frame.
    void touch(engine::TouchPhase phase, engine::Vec2 position);
    /// A touch takes a few frames, as a finger's does.
    void tap(engine::Vec2 position);
    void tap(const engine::Node& node) { tap(screenPositionOf(node)); }
    /// Taps the live button with that caption. False when there is none.
    bool press(std::string_view caption);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void type(std::string_view text);
    void background() { host.getApplication().onBackground(); }
    void foreground() { host.getApplication().onForeground(); }
    /// Random taps and drags, several a second, half of them on live buttons and tiles.
    void monkey(float seconds, unsigned seed);

    /// Draws a frame.
    void draw() { host.getEngine().drawFrame(); }
    /// Draws a frame and reads it back.
    engine::Image shot();
    /// Steps and draws, for that long or until `isOver`.
    Bench bench(
        float seconds, const std::function<bool()>& isOver = [] { return false; });
    Stats stats() const { return Stats::gather(probe); }
    const GameProbe& getProbe() const { return probe; }
    /// The links that the game has asked to open. None really is.
    const std::vector<std::string>& getOpenedUrls() const { return links.opened; }

private:
    struct LinkRecorder : engine::UrlOpener {
        bool open(const std::string& url) override;

        std::vector<std::string> opened;
    };

    void step();
    void afterFrame();

    ScratchDirectory scratch;
    desktop::Host host;
    LinkRecorder links;
    GameProbe probe;
    std::int64_t frameCount = 0;
};

} // namespace playtest
