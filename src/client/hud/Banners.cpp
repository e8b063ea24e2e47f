/*
 * Builds the stamped characters as plain nodes whose children each hold one picture and a timed
 * sequence. Nothing links these layers while they play: they meet because their frame counts add
 * up, so a duration changed in one has to be matched in the others. A claim's stamp schedules its
 * own removal, while the end-of-hand stamps leave that to whoever shows them.
 */
#include "client/hud/Banners.h"

#include "client/Layout.h"
#include "engine/flat/Sprite.h"

using namespace engine;
using rules::ActionCode;

namespace client {
namespace {

// A stamp looms at twice its size for half a second, slams down and rebounds; then its light dies away.

void addShadow(Node& banner, const std::string& prefix) {
    // Keeps time with the letter: both take 2 + 25 + 2 + 2 + 7 = 38 frames and are at their
    // smallest, 0.6, at frame 31.
    banner.add(sprite(prefix + "_3.png"))
        .faded(127)
        .run(sequence(scaleTo(frames(2), 2), fadeTo(frames(25), 204), morph(frames(2), 2.4f, 127),
                      morph(frames(2), 0.6f, 255), scaleTo(frames(7), 1)));
}

void addLetter(Node& banner, const std::string& prefix) {
    banner.add(sprite(prefix + ".png"))
        .faded(127)
        .run(sequence(morph(frames(2), 2, 255), delay(frames(25)), scaleTo(frames(2), 2.42f), scaleTo(frames(2), 0.6f),
                      scaleTo(frames(7), 1)));
}

void addBurst(Node& banner, const std::string& prefix) {
    // Frame 31 is where the letter starts to rebound, so the burst spreads out together with it.
    banner.add(sprite(prefix + "_2.png"))
        .hidden()
        .scaled(0.7f)
        .faded(127)
        .run(sequence(after(frames(31), show()), scaleTo(frames(7), 1), scaleTo(frames(7), 1.26f),
                      morph(frames(10), 1.4f, 64), dissolve(frames(13), 1.6f)));
}

void addFlash(Node& banner, const std::string& prefix) {
    Action flicker = sequence(fadeTo(frames(3), 153), fadeTo(frames(5), 178), fadeTo(frames(5), 127), fadeIn(0.2f));
    banner.add(sprite(prefix + "_1.png"))
        .faded(127)
        .run(sequence(morph(frames(2), 2, 255), std::move(flicker), morph(frames(2), 2.4f, 0),
                      morph(frames(2), 0.6f, 255), morph(frames(7), 1, 43), morph(frames(7), 1.3f, 153),
                      fadeOut(frames(7)), removeSelf()));
}

void addRings(Node& banner) {
    const auto addRing = [&banner](int opacity, Action fading) {
        banner.add(sprite("C_6.png"))
            .hidden()
            .scaled(0.8f)
            .faded(opacity)
            .run(sequence(after(frames(38), show()), morph(frames(7), 1, 102), std::move(fading), removeSelf()));
    };
    // The rings part in look but end together: 23 frames of fading here, 7 of waiting and 16 of
    // fading below.
    addRing(0, morph(frames(23), 0.9f, 0));
    addRing(51, after(frames(7), fadeOut(frames(16))));
}

void addSheen(Node& banner, const std::string& prefix) {
    Sprite& sheen = banner.add(sprite(prefix + "1.png")).hidden().faded(102);
    const auto turnTo = [&](const char* ending) {
        // The name is put together now and stored in the callback, because `prefix` is a reference
        // to a string that may be gone when the picture turns.
        return call([&sheen, image = prefix + ending] { sheen.setImage(image); });
    };
    sheen.run(sequence(after(1, show()), fadeTo(frames(5), 76), turnTo("2.png"), after(frames(5), turnTo("3.png")),
                       after(frames(5), turnTo("4.png")), fadeOut(frames(5)), removeSelf()));
}

/// `prefix` starts the names of the stamp's frames.
Ref<Node> stamp(const std::string& prefix) {
    auto banner = create<Node>();
    banner->setScale(0.9f);
    addShadow(*banner, prefix);
    addLetter(*banner, prefix);
    addBurst(*banner, prefix);
    addFlash(*banner, prefix);
    addRings(*banner);
    addSheen(*banner, prefix);
    return banner;
}

} // namespace

// A code that is neither a kong nor a pung gets the chow's stamp. The 80 frames outlast the burst
// and the rings, which both finish at frame 68.
Ref<Node> claimBanner(int operateCode) {
    auto banner = stamp(operateCode == ActionCode::Gang ? "G" : operateCode == ActionCode::Peng ? "P" : "C");
    banner->run(after(frames(80), removeSelf()));
    return banner;
}

Ref<Node> winBanner(bool selfDrawn) {
    return stamp(selfDrawn ? "ZiMo" : "H");
}

Ref<Node> drawBanner() {
    auto banner = create<Node>();
    addLetter(*banner, "LiuJu");
    addFlash(*banner, "LiuJu");
    addRings(*banner);
    return banner;
}

} // namespace client
