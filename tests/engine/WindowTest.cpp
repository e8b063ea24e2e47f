/*
 * Pushes SDL events through the window and checks what a listening node and the window's callbacks
 * are told. The fixture puts a claiming listener into the scene, and send queues an event and
 * pumps it at once, so effects can be checked right after the call. Callback tests write into the
 * same list as the touches, which puts both in one order.
 */
#include "support/GlTest.h"

#include <SDL.h>

namespace engine {
namespace {

/// Writes down what reaches it.
class Listener : public Node {
public:
    bool onTouchBegan(const Touch& touch) override { return note("began", touch); }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(const Touch&) override { heard.emplace_back("cancelled"); }

    std::vector<std::string> heard;

private:
    bool note(const std::string& phase, const Touch& touch) {
        heard.push_back(phase + ' ' + std::to_string(int(touch.location.x)) + ' ' +
                        std::to_string(int(touch.location.y)));
        return true;
    }
};

class WindowTest : public GlTest {
protected:
    WindowTest() { listener.listenForTouches(); }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        EXPECT_TRUE(engine.window.pumpEvents());
    }
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    void move(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void change(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    Listener& listener = scene().add(create<Listener>());
};

TEST_F(WindowTest, TheLeftButtonIsTheFinger) {
    move(5, 5);
    button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 100, 77);
    move(200, 177);
    button(SDL_MOUSEBUTTONUP, 200, 177);
    // Window rows count downwards and touch positions upwards: in a height of 578, row 77 becomes
    // 500 and row 177 becomes 400. The right button and the move without a press leave no trace.
    EXPECT_THAT(listener.heard, testing::ElementsAre("began 100 500", "moved 200 400", "ended 200 400"));
}

TEST_F(WindowTest, AResizedWindowKeepsItsAspectBetweenBarsThatTakeNoTouches) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), kWidth, kHeight / 2);
    // A window of 1024 by 289 keeps the aspect with a picture 512 wide between bars of 256, so x =
    // 250 falls in the left bar. At 306 the press is 50 pixels into the picture, and its pixel
    // centre, 50.5, doubles to 101.
    button(SDL_MOUSEBUTTONDOWN, 250, 100);
    button(SDL_MOUSEBUTTONUP, 250, 100);
    button(SDL_MOUSEBUTTONDOWN, 306, 38);
    EXPECT_EQ(engine.window.getViewport(), (Viewport{256, 0, 512, 289, true}));
    EXPECT_EQ(engine.director.getFrameSize(), (Size{512, 289}));
    EXPECT_THAT(listener.heard, testing::ElementsAre("began 101 501"));
}

TEST_F(WindowTest, MinimisingCancelsTheTouchAndGoesToTheBackgroundOnce) {
    engine.window.onBackground = [&] { listener.heard.emplace_back("background"); };
    engine.window.onForeground = [&] { listener.heard.emplace_back("foreground"); };
    change(SDL_WINDOWEVENT_MAXIMIZED);
    button(SDL_MOUSEBUTTONDOWN, 100, 77);
    change(SDL_WINDOWEVENT_MINIMIZED);
    button(SDL_MOUSEBUTTONUP, 100, 77);
    change(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(listener.heard, testing::ElementsAre("began 100 500", "cancelled", "background", "foreground"));

    SDL_Event quit{.type = SDL_QUIT};
    // Pushed by hand, because send expects the pump to go on and a quit makes it return false.
    SDL_PushEvent(&quit);
    EXPECT_FALSE(engine.window.pumpEvents());
}

} // namespace
} // namespace engine
