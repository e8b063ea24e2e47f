/*
 * Carries calls between the game and its Java half. Outgoing requests go through the bridge if
 * there is one. A video result comes back on whatever thread Java uses and is brought to the
 * thread that constructed the helper before the callback runs.
 */
#include "app/PlatformHelper.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Scheduler.h"

#include <atomic>
#include <thread>

using engine::JavaBridge;

namespace {

constexpr const char* kJavaClass = "com/platformCode/PlatformHelper";

/// The thread that the helper lives on; none while there is no helper.
std::atomic<std::thread::id> renderThread;

bool callJava(const char* method, int argument) {
    return JavaBridge::exists() && JavaBridge::get().callVoid({kJavaClass, method}, argument);
}

} // namespace

PlatformHelper::PlatformHelper() {
    renderThread = std::this_thread::get_id();
}

PlatformHelper::~PlatformHelper() {
    // A default id matches no running thread, so results that arrive from now on are dropped.
    renderThread = std::thread::id{};
}

void PlatformHelper::onVideoResult(int code, int extra) const {
    if (advertCallback)
        advertCallback(code, extra);
}

bool PlatformHelper::playVideo(int channel) const {
    return callJava("playVideo", channel);
}

void PlatformHelper::vibrator(int milliseconds) const {
    callJava("doVibrator", milliseconds);
}

void PlatformHelper::openUrl(const std::string& url) const {
    engine::UrlOpener::get().open(url);
}

std::string PlatformHelper::getSystemLanguage() const {
    const auto language =
        JavaBridge::exists() ? JavaBridge::get().callString({kJavaClass, "getSystemLanguage"}) : std::nullopt;
    return language.value_or("zh_CN");
}

void Java_com_platformCode_PlatformHelper_playVideoCallback(void*, void*, std::int32_t code, std::int32_t extra) {
    // The numbers are captured by value, because a posted call runs after this function has
    // returned.
    const auto deliver = [=] { PlatformHelper::getInstance().onVideoResult(code, extra); };
    // Read once, so that both tests below judge the same owner even if the helper is destroyed
    // meanwhile.
    const std::thread::id owner = renderThread;
    if (owner == std::this_thread::get_id())
        deliver();
    else if (owner != std::thread::id{})
        engine::Scheduler::get().post(deliver);
}
