/*
 * Builds the two panels of the tile exchange from pictures at fixed places on a stretched frame.
 * The first is a prompt whose button is always there to press, but passes the press on only while
 * the owner has enabled it. The second is a banner that tells the direction of the exchange by its
 * caption and moving arrows, and takes itself away after 1.8 seconds.
 */
#include "variant3/client/ExchangePanels.h"

#include "client/Layout.h"
#include "engine/flat/NineSlice.h"
#include "engine/flat/Sprite.h"
#include "variant3/client/Traits.h"

using namespace engine;
using rules::ExchangeDirection;

namespace game4 {
namespace {

Ref<Sprite> picture(std::string_view name) {
    return sprite(kTraits.asset(name));
}

Ref<NineSlice> frameOfHeight(float height) {
    return nineSlice(kTraits.asset("pjn_frame_d.png"), {138, 14, 138, 14}, {421, height});
}

/// Three dots that hop one after another.
void addDots(Node& frame) {
    constexpr int kDots = 3;
    constexpr Vec2 kHop{0, 15};
    // The waits before and after the hop add up to 0.6 s for each dot, so all cycles last 1.4 s
    // and the dots stay 0.2 s apart however long they run.
    for (int i = 0; i < kDots; ++i)
        frame.add(picture("Dian.png"))
            .at(256 + 17.0f * i, 68)
            .run(repeatForever(
                sequence(delay(0.2f * i), moveBy(0.4f, kHop), moveBy(0.4f, -kHop), delay(0.2f * (kDots - i)))));
}

/// Two arrows that chase each other round the banner. `sense` is 1, or -1 for their mirror image.
void addTurningArrows(Node& frame, float sense) {
    // The pivot holds the place, turn and mirroring, and the picture inside it pulses. On a single
    // node, scaleTo would overwrite the -1 that mirrors the arrow. With a sense of -1, an x of
    // -152.5 lands at 363 instead of 58.
    const auto addArrow = [&](float x, float y, float degrees) {
        Node& pivot = frame.add(create<Node>()).at(210.5f + sense * x, y).turned(degrees).scaled(sense, 1);
        pivot.add(picture("pjn_frame_XuanZ.png"))
            .anchored({1, 0})
            .run(repeatForever(sequence(scaleTo(0.3f, 1.1f, 1.03f), scaleTo(0.3f, 1))));
    };
    addArrow(-152.5f, 45, 180);
    addArrow(152.5f, 75, 0);
}

void addCrossingArrows(Node& frame) {
    frame.add(picture("pjn_frame_SangX.png")).at(105, 70).turned(180).run(bob(0.3f, {0, 10}));
    frame.add(picture("pjn_frame_SangX.png")).at(316, 50).run(bob(0.3f, {0, -10}));
}

} // namespace

bool ExchangePanel::init(OnClick onConfirm) {
    setName("huan3zhangNode");
    Node& frame = add(frameOfHeight(130)).named("bg");
    frame.add(picture("pjn_frame_xp_suits.png")).at(210, 100);
    // The flag is read at the time of the press, so changeH3zButton takes effect without a new
    // handler. It starts as false: nothing can be confirmed until the owner turns it on.
    const auto onPress = [this, onConfirm = std::move(onConfirm)] {
        if (canConfirm)
            onConfirm();
    };
    button = frame.add(yellowButton("queren", onPress, {.captionAt = {83, 40}})).at(212, 35).named("btn");
    for (const Ref<Node>& caption : button->getImage().getChildren())
        caption->setName("lab");
    return true;
}

// Needs init to have run, since that sets the button. The button itself is not disabled; the flag
// and the grey tint do that work.
void ExchangePanel::changeH3zButton(bool enable) {
    canConfirm = enable;
    const Color tint = enable ? kWhite : Color{150, 150, 150};
    button->getImage().setColor(tint);
    for (const Ref<Node>& caption : button->getImage().getChildren())
        caption->setColor(tint);
}

Ref<Node> exchangeBanner(int direction) {
    constexpr Vec2 kCaptionAt{210, 33};
    auto frame = frameOfHeight(120);
    frame->run(after(1.8f, removeSelf()));
    frame->add(picture("HuanP.png")).at(182, 83);
    addDots(*frame);
    // Any other direction leaves the banner with just its title and dots.
    if (direction == ExchangeDirection::Opposite) {
        frame->add(picture("pjn_frame_dj.png")).at(kCaptionAt);
        addCrossingArrows(*frame);
    } else if (direction == ExchangeDirection::Next || direction == ExchangeDirection::Previous) {
        const bool toNext = direction == ExchangeDirection::Next;
        frame->add(picture(toNext ? "pjn_frame_nsz.png" : "pjn_frame_ssz.png")).at(kCaptionAt);
        addTurningArrows(*frame, toNext ? 1 : -1);
    }
    return frame;
}

} // namespace game4
