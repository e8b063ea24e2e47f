/*
 * Puts a banner with one line on a layer and runs a single sequence on it: in, hold, out, remove.
 */
#include "dialogs/TipMsgLayer.h"

#include "app/SceneMgr.h"
#include "app/Tools.h"
#include "dialogs/TextStyles.h"
#include "engine/flat/NineSlice.h"

using namespace engine;

namespace {

constexpr Size kBannerSize{400, 80};
constexpr Size kTextBox{360, kBannerSize.height};
constexpr Vec2 kRise{0, 20};

Action rise(Action fade) {
    return together(moveBy(0.15f, kRise), std::move(fade));
}

} // namespace

bool TipMsgLayer::init(std::string_view text) {
    setName("TipMsgLayer");

    const auto banner = add(contentNode())->add(nineSlice("lobby/tips_di.png", {50, 50, 54, 38}, kBannerSize));
    Tools::autoLabel(*banner->add(label(text, textStyle(22))).at(kBannerSize.centre()), kTextBox);

    // Starts 20 below its resting place, rests there for the second, and leaves 20 above it, 1.4
    // seconds in all.
    banner.at(fit(512, 329) - kRise).cascading().faded(0);
    banner.run(sequence(rise(fadeIn(0.2f)), delay(1.0f), rise(fadeOut(0.2f)), call([this] { removeFromParent(); })));
    return true;
}
