package com.platformCode;

/** The app's Java side, for the tests: every video is watched at once. */
public final class PlatformHelper {
    private static final StringBuffer calls = new StringBuffer();
    private static boolean answerOnAnotherThread;

    static {
        System.load(System.getProperty("tessmark.library"));
    }

    private static native void playVideoCallback(int code, int extra);

    public static void playVideo(int channel) throws InterruptedException {
        calls.append("playVideo " + channel + ";");
        if (answerOnAnotherThread) {
            Thread player = new Thread(() -> playVideoCallback(0, 0));
            player.start();
            player.join();
        } else {
            playVideoCallback(0, 0);
        }
    }

    public static void doVibrator(int milliseconds) {
        calls.append("doVibrator " + milliseconds + ";");
    }

    public static String getSystemLanguage() {
        return "zh_TW";
    }

    // What follows is for the tests themselves.

    public static void setAnswerOnAnotherThread(int on) {
        answerOnAnotherThread = on != 0;
    }

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public static void fail(int code) {
        throw new IllegalStateException("failure " + code);
    }
}
