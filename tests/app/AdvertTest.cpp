/*
 * Follows a rewarded video from the request to its props or its tip. The tests ask through
 * GlobalMgr, play the Java side's answer by hand and move the clock, while FakeJava notes each
 * call that goes out. The delays are pinned by looking shortly before and shortly after the
 * expected moment.
 */
#include "app/AppTest.h"
#include "app/FakeJava.h"

#include <thread>

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Stands for a video that failed; the tests answer 0 for one watched to its end and 2 for one
// skipped.
constexpr int kFailure = 5;

class AdvertTest : public AppTest {
protected:
    static void ask() { global().watchAdvert(AdvertType::FreeProp, PropType::ChangeAllCard); }
    static void answer(int code) { Java_com_platformCode_PlatformHelper_playVideoCallback(nullptr, nullptr, code, 0); }
    static int stock() { return global().getPropNum(PropType::ChangeAllCard); }

    FakeJava java;
};

TEST_F(AdvertTest, AWatchedVideoGrantsThreePropsOnceHalfASecondLater) {
    // An answer that nobody asked for must leave no props behind; the stock is still 0 further
    // down.
    answer(0);
    ask();
    tap({870, 533});
    EXPECT_FALSE(find("GotoGoogleLayer")) << "the spinner let a touch through";

    answer(0);
    pass(0.45f);
    // A repeated answer must neither restart the wait nor grant twice: 0.55 s after the first one
    // there are 3 props, not 6.
    answer(0);
    EXPECT_EQ(stock(), 0);
    EXPECT_TRUE(find("WaitLayer"));
    pass(0.1f);
    EXPECT_EQ(stock(), 3);
    EXPECT_FALSE(find("WaitLayer"));

    pass(5);
    EXPECT_EQ(stock(), 3);
    EXPECT_THAT(java.calls, ElementsAre("playVideo 1"));
}

TEST_F(AdvertTest, ThreeFailuresASecondAndAHalfApartEndInATip) {
    ask();
    // Each failure brings the next call between 1.45 and 1.55 s later. Two retries make three
    // calls, and the third failure is final.
    for (const int attempts : {1, 2}) {
        answer(kFailure);
        pass(1.45f);
        EXPECT_THAT(java.calls, SizeIs(attempts));
        pass(0.1f);
        EXPECT_THAT(java.calls, SizeIs(attempts + 1));
    }
    EXPECT_TRUE(find("WaitLayer"));
    answer(kFailure);
    EXPECT_FALSE(find("WaitLayer"));
    EXPECT_THAT(textsOf("TipMsgLayer"), ElementsAre(tr("No_available_ad")));
    EXPECT_THAT(java.calls, Each("playVideo 1"));

    // The request is over by now, so even a success comes too late.
    answer(0);
    pass(5);
    EXPECT_EQ(stock(), 0);
}

TEST_F(AdvertTest, ASkippedVideoGrantsNothingAndDisarmsAPendingRetry) {
    ask();
    answer(kFailure);
    // Arrives while the retry is still waiting, and the call count must stay at 1 afterwards.
    answer(2);
    pass(0.6f);
    EXPECT_THAT(textsOf("TipMsgLayer"), ElementsAre(tr("No_full_ad")));

    pass(5);
    EXPECT_THAT(java.calls, SizeIs(1));
    EXPECT_FALSE(find("WaitLayer"));
    EXPECT_EQ(stock(), 0);
}

TEST_F(AdvertTest, TheSpinnerGoesWhenJavaCannotBeReached) {
    java.reachable = false;
    ask();
    // Unreachable Java counts as a failure at once: the calls fall at about 0, 1.5 and 3 s.
    pass(3.2f);
    EXPECT_THAT(java.calls, SizeIs(3));
    EXPECT_FALSE(find("WaitLayer"));
    EXPECT_THAT(textsOf("TipMsgLayer"), ElementsAre(tr("No_available_ad")));
}

TEST_F(AdvertTest, AnAnswerFromAnotherThreadWaitsForTheFrame) {
    ask();
    // Uses up both retries, so that the next failure is the one that closes the spinner.
    for (int retry = 0; retry < 2; ++retry) {
        answer(kFailure);
        pass(1.6f);
    }
    // The thread has ended before the check, so a spinner still showing means the answer is queued
    // for the frame.
    std::thread{answer, kFailure}.join();
    EXPECT_TRUE(find("WaitLayer"));
    pass(0.02f);
    EXPECT_FALSE(find("WaitLayer"));
}

TEST_F(AdvertTest, TheRewardOutlivesTheSceneThatAskedForIt) {
    ask();
    answer(kFailure);
    // Leaves while a retry is pending; the retry and its reward must not depend on the old scene.
    global().backToLobby();
    pass(1.6f);
    EXPECT_TRUE(find("WaitLayer"));
    answer(0);
    pass(0.6f);
    EXPECT_EQ(stock(), 3);
    EXPECT_FALSE(find("WaitLayer"));
}

} // namespace
