/*
 * Plays one fixed timeline of sprites and then removes the node that holds them. The helpers start
 * nothing in one another: each sprite gets its own delays, counted from the moment it is added,
 * and the picture comes together because these agree. Whoever changes a delay has to check it
 * against the others and against the final removal.
 */
#include "client/hud/OpeningFlourish.h"

#include "app/AnimationMgr.h"
#include "app/AssetPaths.h"
#include "app/MusicMgr.h"
#include "client/Layout.h"

using namespace engine;

namespace client {

bool OpeningFlourish::init() {
    constexpr std::string_view kLine = "kaiju_ani_xian.png";
    constexpr std::string_view kKai = "kaiju_ani_kai.png";
    constexpr std::string_view kJu = "kaiju_ani_ju.png";
    constexpr Vec2 kKaiPlace{415, 315};
    constexpr Vec2 kJuPlace{580, 248};

    MusicMgr::getInstance().playEffect(soundPath("sys_start"), false, 0.6f);
    addSwirl();
    addGlow(kLine, {487, 299}).turned(303).scaled(0.8f);
    addGlow(kLine, {537, 279}).turned(123).scaled(0.8f);
    addGlow("kaiju_ani_xiquan02.png", kScreenCentre);
    addCharacter(kKai, kKaiPlace, -285);
    addCharacter(kJu, kJuPlace, 1280);
    addGlow("kaiju_ani_guang.png", kScreenCentre).blended(kAdditive).scaled(2);
    addEcho(kKai, kKaiPlace);
    addEcho(kJu, kJuPlace);
    addEcho(kLine, {487, 264}).turned(-30).anchored(anchor::kRight);
    addEcho(kLine, kScreenCentre).turned(150).anchored(anchor::kRight);
    // The longest part is a character's: 0.3 waiting, 0.2 sliding in, 1 standing and 0.2 sliding
    // out make 1.7 seconds. Glows and echoes are over at 1.3.
    run(after(1.7f, removeSelf()));
    return true;
}

void OpeningFlourish::addSwirl() {
    Sprite& swirl = add(sprite("kaiju_ani_1.png")).at(fit(kScreenCentre)).faded(0).scaled(1.5f);
    // The frame animation begins only when the swirl has grown for 0.2 seconds, while the turning
    // goes on beside it. The captured reference holds because the swirl itself runs the callback.
    const auto kaijuFrameAnimStep = [&swirl] {
        const AnimationParam param{
            .name = kOpeningAnimation, .overrideTiming = true, .delayPerUnit = frames(5), .restoreOriginalFrame = true};
        AnimationMgr::getInstance().runAnimation(swirl, param, hide());
    };
    swirl.run(together(rotateBy(0.7f, -360), sequence(morph(0.2f, 2.3f, kOpaque), call(kaijuFrameAnimStep))));
}

Placed<Sprite> OpeningFlourish::addGlow(std::string_view image, Vec2 place) {
    return add(sprite(image)).at(fit(place)).faded(0).run(sequence(after(0.6f, fadeIn(0.3f)), dissolve(0.4f, 1.5f)));
}

void OpeningFlourish::addCharacter(std::string_view image, Vec2 place, float offScreenX) {
    // The start shares the height of the goal, so the slide is level. Both characters cover 700
    // units, from -285 to 415 and from 1280 to 580, and so move equally fast.
    const Vec2 outside = fit(offScreenX, place.y);
    add(sprite(image))
        .at(outside)
        .run(sequence(after(0.3f, moveTo(0.2f, fit(place))), after(1, moveTo(0.2f, outside))));
}

Placed<Sprite> OpeningFlourish::addEcho(std::string_view image, Vec2 place) {
    return add(sprite(image)).at(fit(place)).hidden().run(sequence(after(0.9f, show()), dissolve(0.4f, 1.5f)));
}

} // namespace client
