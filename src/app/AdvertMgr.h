#pragma once

#include "app/Profile.h"
#include "app/Singleton.h"
#include "engine/scene/Node.h"

#include <optional>

/// What a rewarded video is watched for.
enum class AdvertType { FreeProp };

/// The outcomes of a video. From the Java side, any code but the first and the last means that none was shown.
namespace AdvertCode {
inline constexpr int kWatched = 0;
inline constexpr int kUnavailable = 1;
inline constexpr int kSkipped = 2;
} // namespace AdvertCode

/// Asks the Java side for a video behind a spinner, retries, and hands the outcome to `GlobalMgr::onAdvertResult`.
class AdvertMgr : public Singleton<AdvertMgr> {
public:
    /// Starts listening for the Java side's answers.
    void init();
    /// Starts a request of three attempts at most.
    void playRewardAdvert(AdvertType type, PropType prop, int extra);
    /// The Java side's answer. One that nobody waits for is ignored.
    void onAdvertResponse(int code, int extra);
    /// Runs the retry and result timers.
    void updateFrame(float seconds);

private:
    static constexpr int kChannelCount = 3;

    void goWatchAdvert();
    void resetCanUse();
    void finish(int code);
    void addWaitLayer();
    void delWaitLayer();

    engine::Weak<engine::Node> waitLayer;
    std::array<bool, kChannelCount> channelAvailable{};
    int retryRound = 0;
    std::optional<std::int64_t> retryAtMs;
    AdvertType requestType = AdvertType::FreeProp;
    PropType requestProp = PropType::ChangeOneCard;
    int requestExtra = 0;
    bool waiting = false;
    /// Seconds until `resultCode` is handed over.
    std::optional<float> resultDelay;
    int resultCode = AdvertCode::kUnavailable;
};
