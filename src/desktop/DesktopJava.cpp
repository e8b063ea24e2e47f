/*
 * Answers calls meant for Java by method name: a video becomes an Interlude above the running
 * scene, whose result returns through the app's own native callback, while a vibration is reported
 * as done and other names as not handled.
 */
#include "desktop/DesktopJava.h"

#include "app/PlatformHelper.h"
#include "desktop/Interlude.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop {

namespace {

constexpr int kAboveEverything = std::numeric_limits<int>::max();

void reportVideoResult(int code) {
    Java_com_platformCode_PlatformHelper_playVideoCallback(nullptr, nullptr, code, 0);
}

} // namespace

bool DesktopJava::callVoid(JavaMethod method, int /*argument*/) {
    const std::string_view name = method.name;
    if (name != "playVideo")
        return name == "doVibrator";
    Director::get().getRunningScene()->add(create<Interlude>(reportVideoResult), kAboveEverything);
    return true;
}

} // namespace desktop
