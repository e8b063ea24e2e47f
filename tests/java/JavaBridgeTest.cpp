/*
 * Starts a Java virtual machine inside the test process and checks the calls that cross between
 * the game and a Java helper class. The machine is made once, on first use, and shared by the
 * tests. The helper keeps a record of the calls it receives, which the tests fetch as text to see
 * what reached Java.
 */
#include "engine/platform/JavaBridge.h"
#include "app/AppTest.h"
#include "app/MusicMgr.h"

#include <jni.h>

#include <thread>

using engine::JavaBridge;

namespace {

constexpr const char* kHelper = "com/platformCode/PlatformHelper";

/// The game's shared library in a real virtual machine, which loads it as an app would.
class JavaBridgeTest : public AppTest {
protected:
    // GetStaticMethodID makes the machine initialise the class, so the helper's static code has
    // run before the bridge is looked for. A failed assertion here keeps the test body from
    // running.
    void SetUp() override {
        ASSERT_TRUE(environment());
        const jclass helper = environment()->FindClass(kHelper);
        ASSERT_TRUE(helper && environment()->GetStaticMethodID(helper, "playVideo", "(I)V"));
        ASSERT_TRUE(JavaBridge::exists()) << "loading the library makes the bridge";
    }

    /// A process can make only one machine, so it is never destroyed.
    static JNIEnv* environment() {
        static JNIEnv* const env = [] {
            std::string classPath = "-Djava.class.path=" TESSMARK_JAVA_CLASSES;
            std::string library = "-Dtessmark.library=" TESSMARK_GAME_LIBRARY;
            // JavaVMOption wants a writable char pointer, so the options are held in named strings
            // that outlive the call that makes the machine.
            JavaVMOption options[] = {{classPath.data()}, {library.data()}};
            JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
            JavaVM* machine = nullptr;
            void* created = nullptr;
            JNI_CreateJavaVM(&machine, &created, &arguments);
            // If the machine cannot be made this is null, which the first assertion in SetUp
            // catches.
            return static_cast<JNIEnv*>(created);
        }();
        return env;
    }

    // Fetching the record also empties it: the second round of the video test expects a single
    // playVideo again, not two.
    static std::optional<std::string> takeCalls() { return JavaBridge::get().callString({kHelper, "takeCalls"}); }
};

TEST_F(JavaBridgeTest, AVideoIsAskedForAndItsAnswerGrantsTheProps) {
    int stock = 0;
    for (const int onAnotherThread : {0, 1}) {
        // The first round is answered on the calling thread and the second on another one. Each
        // must add 3, so the stock goes from 0 to 3 to 6.
        JavaBridge::get().callVoid({kHelper, "setAnswerOnAnotherThread"}, onAnotherThread);
        global().watchAdvert(AdvertType::FreeProp, PropType::LookOtherCard);
        pass(0.6f);
        EXPECT_EQ(takeCalls(), "playVideo 1;");
        EXPECT_EQ(global().getPropNum(PropType::LookOtherCard), stock += 3);
        EXPECT_FALSE(find("WaitLayer"));
    }
}

TEST_F(JavaBridgeTest, VibrationAndTheLanguageCrossFromAnyThread) {
    MusicMgr::getInstance().doVibrator(200);
    EXPECT_EQ(PlatformHelper::getInstance().getSystemLanguage(), "zh_TW");
    // A thread started by C++ is not attached to the machine at first, so the bridge has to cope
    // with that before it can call Java.
    std::thread{[] { EXPECT_EQ(takeCalls(), "doVibrator 200;"); }}.join();
}

TEST_F(JavaBridgeTest, AFailedCallLeavesNoExceptionPending) {
    // A failed lookup of a class or method leaves a Java exception pending, and most JNI calls are
    // not allowed until it is cleared. So the check follows each call, for both kinds of return
    // value.
    const engine::JavaMethod failing[] = {
        {"com/platformCode/Absent", "playVideo"}, {kHelper, "absent"}, {kHelper, "fail"}};
    for (const engine::JavaMethod& method : failing) {
        EXPECT_FALSE(JavaBridge::get().callVoid(method, 1)) << method.name;
        EXPECT_FALSE(environment()->ExceptionCheck()) << method.name;
        EXPECT_FALSE(JavaBridge::get().callString(method)) << method.name;
        EXPECT_FALSE(environment()->ExceptionCheck()) << method.name;
    }
}

} // namespace
