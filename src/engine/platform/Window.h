#pragma once

#include "engine/core/Service.h"
#include "engine/platform/Application.h"
#include "engine/render/Frame.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The window with its OpenGL ES 3 context, and the input that arrives through it.
class Window : public Service<Window> {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// Draws into memory, and needs no display. Nor is it heard, unless the environment names an audio driver.
        bool offscreen = false;
        GlContextAttributes attributes{8, 8, 8, 8, 24, 8, 0};
    };

    /// Throws a `std::runtime_error` of one plain line when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);

    /// The part that is drawn into. It keeps the aspect that the window started with; the rest is bars.
    Viewport getViewport() const;
    void setTitle(const std::string& title);
    void setIcon(std::string_view imagePath);
    /// Hands the mouse, as the one finger, and typed text to the `Director`. False once the user has asked to quit.
    bool pumpEvents();
    /// Shows the frame that was drawn.
    void swap();

    /// Called by `pumpEvents` when the window has been minimised, and when it is back.
    std::function<void()> onBackground;
    std::function<void()> onForeground;

private:
    /// Keeps SDL's video subsystem open.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Vec2 toDesign(int x, int y) const;
    void handle(const SDL_Event& event);
    void handleButton(const SDL_Event& event);
    void setMinimised(bool value);
    void followKeyboard();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    float aspect = 1;
    bool minimised = false;
    bool touching = false;
    bool composing = false;
};

} // namespace engine
