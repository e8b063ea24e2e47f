#pragma once

#include "app/Singleton.h"

#include <cstdint>
#include <functional>
#include <string>

/// The native half of the Java class "com/platformCode/PlatformHelper". A call that cannot reach Java is skipped.
class PlatformHelper : public Singleton<PlatformHelper> {
public:
    using AdvertCallback = std::function<void(int code, int extra)>;

    PlatformHelper();
    ~PlatformHelper();

    /// Who is told the result of a video, always on the render thread.
    void setAdvertCB(AdvertCallback callback) { advertCallback = std::move(callback); }
    /// Hands a result to that callback, if there is one.
    void onVideoResult(int code, int extra) const;

    /// Asks for a rewarded video. False when the request did not reach Java.
    bool playVideo(int channel) const;
    void vibrator(int milliseconds) const;
    void openUrl(const std::string& url) const;
    /// "zh_CN" when Java does not say.
    std::string getSystemLanguage() const;

private:
    AdvertCallback advertCallback;
};

/// Where the Java side reports the result of a video, from any thread.
/// The JNI environment and class are not used, so a host without a virtual machine passes null.
extern "C" void Java_com_platformCode_PlatformHelper_playVideoCallback(void* environment, void* javaClass,
                                                                       std::int32_t code, std::int32_t extra);
