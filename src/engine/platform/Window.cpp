#include "engine/platform/Window.h"

#include "engine/core/MissingAssets.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

constexpr const char* kOffscreenDriver = "offscreen";

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

SDL_Window* openWindow(const Window::Options& options) {
    const GlContextAttributes& wanted = options.attributes;
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, wanted.redBits},
        {SDL_GL_GREEN_SIZE, wanted.greenBits},
        {SDL_GL_BLUE_SIZE, wanted.blueBits},
        {SDL_GL_ALPHA_SIZE, wanted.alphaBits},
        {SDL_GL_DEPTH_SIZE, wanted.depthBits},
        {SDL_GL_STENCIL_SIZE, wanted.stencilBits},
        {SDL_GL_MULTISAMPLEBUFFERS, wanted.multisamplingCount > 0},
        {SDL_GL_MULTISAMPLESAMPLES, wanted.multisamplingCount},
    };
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);

    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    // Where no window manager takes a full screen over, the window must already cover it.
    if (SDL_Rect screen; options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0)
        place = screen;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
}

glm::ivec2 sizeInPixels(SDL_Window* window) {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

} // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot work without that directory, and would complain on standard error.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
    // A test or a script must still end on Ctrl-C, though it pumps no events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("There is no display to open a window on");

    // Left to choose, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == kOffscreenDriver || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : video(options.offscreen), window(openWindow(options), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context)
        fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    SDL_StopTextInput();
    const Vec2 size = sizeInPixels(window.get());
    aspect = size.x / size.y;
}

Viewport Window::getViewport() const {
    const glm::ivec2 size = sizeInPixels(window.get());
    const int width = std::clamp<int>(std::lround(size.y * aspect), 1, size.x);
    const int height = std::clamp<int>(std::lround(size.x / aspect), 1, size.y);
    return {(size.x - width) / 2, (size.y - height) / 2, width, height, width < size.x || height < size.y};
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window.get(), title.c_str());
}

void Window::setIcon(std::string_view imagePath) {
    auto image = Image::decode(Files::get().read(imagePath).value_or(""));
    if (!image) {
        reportMissingAsset(imagePath);
        return;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, Image::kChannels * CHAR_BIT,
                                           image->width * Image::kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::swap() {
    SDL_GL_SwapWindow(window.get());
}

Vec2 Window::toDesign(int x, int y) const {
    // The mouse moves in points, of which a dense display has fewer than pixels.
    glm::ivec2 points{};
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    const Vec2 pixel = Vec2{x + 0.5f, points.y - y - 0.5f} / Vec2{points} * Vec2{sizeInPixels(window.get())};

    const Viewport viewport = getViewport();
    const Size design = Director::get().getWinSize();
    return {(pixel.x - viewport.x) / viewport.width * design.width,
            (pixel.y - viewport.y) / viewport.height * design.height};
}

bool Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        handle(event);
    }
    followKeyboard();
    return true;
}

void Window::handle(const SDL_Event& event) {
    Director& director = Director::get();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event); break;
    case SDL_MOUSEMOTION:
        if (touching)
            director.touch(TouchPhase::Moved, toDesign(event.motion.x, event.motion.y));
        break;
    case SDL_TEXTINPUT:
        composing = false;
        director.insertText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        composing = event.edit.text[0] != '\0';
        director.composeText(event.edit.text);
        break;
    case SDL_KEYDOWN:
        // While the input method composes, the key is its own.
        if (event.key.keysym.sym == SDLK_BACKSPACE && !composing)
            director.deleteBackward();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            const Viewport viewport = getViewport();
            director.setFrameSize({float(viewport.width), float(viewport.height)});
        }
    }
}

void Window::handleButton(const SDL_Event& event) {
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button != SDL_BUTTON_LEFT || pressed == touching)
        return;
    const Vec2 location = toDesign(event.button.x, event.button.y);
    const Size design = Director::get().getWinSize();
    if (pressed && !Rect{0, 0, design.width, design.height}.contains(location))
        return;
    touching = pressed;
    Director::get().touch(pressed ? TouchPhase::Began : TouchPhase::Ended, location);
}

void Window::setMinimised(bool value) {
    if (std::exchange(minimised, value) == value)
        return;
    if (std::exchange(touching, false))
        Director::get().touch(TouchPhase::Cancelled, {});
    if (const auto& callback = minimised ? onBackground : onForeground)
        callback();
}

void Window::followKeyboard() {
    const bool wanted = Director::get().wantsText();
    if (wanted == bool(SDL_IsTextInputActive()))
        return;
    composing = false;
    (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// The GL driver keeps memory in its globals. Were it unloaded with the window, all of that would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
