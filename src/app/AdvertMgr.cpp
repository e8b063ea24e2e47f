/*
 * Carries one rewarded-video request from the call to its outcome. A round tries the open
 * channels; when none is left, `updateFrame` starts the next round after a pause, until the
 * retries run out. A watched or skipped video is handed over after a short delay, so both paths
 * need `updateFrame` to keep running.
 */
#include "app/AdvertMgr.h"

#include "app/GlobalMgr.h"
#include "app/PlatformHelper.h"
#include "app/Tools.h"

#include <cstdlib>

namespace {

constexpr int kRetries = 2;
constexpr int kRetryPauseMs = 1500;
constexpr float kResultDelay = 0.5f;
constexpr int kWaitLayerZ = 2000000;

} // namespace

void AdvertMgr::init() {
    PlatformHelper::getInstance().setAdvertCB([this](int code, int extra) { onAdvertResponse(code, extra); });
}

void AdvertMgr::playRewardAdvert(AdvertType type, PropType prop, int extra) {
    requestType = type;
    requestProp = prop;
    requestExtra = extra;
    resetCanUse();
    retryRound = 0;
    retryAtMs.reset();
    waiting = true;
    goWatchAdvert();
}

void AdvertMgr::onAdvertResponse(int code, int /*extra*/) {
    if (!waiting)
        return;
    if (code != AdvertCode::kWatched && code != AdvertCode::kSkipped) {
        goWatchAdvert();
        return;
    }
    // Cleared before the delay begins, so a second answer to the same request is ignored.
    waiting = false;
    retryAtMs.reset();
    resultCode = code;
    resultDelay = kResultDelay;
}

void AdvertMgr::updateFrame(float seconds) {
    if (retryAtMs && Tools::getCurrentMs() >= *retryAtMs) {
        // Cleared first, because `goWatchAdvert` may set it again for the round after this one.
        retryAtMs.reset();
        ++retryRound;
        resetCanUse();
        goWatchAdvert();
    }
    if (resultDelay && (*resultDelay -= seconds) <= 0) {
        resultDelay.reset();
        finish(resultCode);
    }
}

void AdvertMgr::goWatchAdvert() {
    addWaitLayer();
    const int first = std::rand() % kChannelCount;
    for (int i = 0; i < kChannelCount; ++i) {
        const int channel = (first + i) % kChannelCount;
        // A call that does not reach Java gets no answer, so it counts as a failure here and now.
        if (std::exchange(channelAvailable[channel], false) && PlatformHelper::getInstance().playVideo(channel))
            return;
    }
    if (!waiting)
        return; // Java answered, and only then threw.
    // Rounds 0 and 1 each book another try 1500 ms later; round 2 gives up, which makes three in
    // all.
    if (retryRound < kRetries)
        retryAtMs = Tools::getCurrentMs() + kRetryPauseMs;
    else
        finish(AdvertCode::kUnavailable);
}

void AdvertMgr::resetCanUse() {
    // Only channel 1 is open, so a round makes one call at most, wherever the random start falls.
    channelAvailable = {false, true, false};
}

void AdvertMgr::finish(int code) {
    waiting = false;
    // The spinner goes first, so that it does not cover the tip that the result may show.
    delWaitLayer();
    GlobalMgr::getInstance().onAdvertResult(code, requestType, requestProp, requestExtra);
}

void AdvertMgr::addWaitLayer() {
    if (!waitLayer)
        waitLayer = showOnRunningScene(GlobalMgr::getInstance().getScreens().createWaitLayer(), kWaitLayerZ);
}

void AdvertMgr::delWaitLayer() {
    if (waitLayer)
        waitLayer->removeFromParent();
    waitLayer = nullptr;
}
