package com.zeltmark.game;

import java.util.ArrayList;
import java.util.List;

/** An activity that answers the library's calls and records them, for the tests of the Java glue. */
public class game {
    public static final List<String> calls = new ArrayList<>();
    public static String firstRun = "ok";

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static String getSDPath() {
        record("getSDPath");
        return "/storage/\u00e9t\u00e9/\ud83d\udc09";
    }

    public static String isFirstRun() {
        record("isFirstRun");
        return firstRun;
    }

    public static void setFirstRun(String answer) {
        firstRun = answer;
    }

    /** Copies nothing, but reports progress from a thread of its own, as a real copy would. */
    public static void copyFileToSDCard() {
        record("copyFileToSDCard");
        Thread copier = new Thread(() -> {
            for (int percent = 0; percent <= 100; percent += 25)
                setPercent(percent);
            firstFinish();
        });
        copier.start();
    }

    public static void setupAPK(String path) {
        record("setupAPK " + path);
    }

    public static String getToken() {
        record("getToken");
        return "token";
    }

    public static String getUserName() {
        record("getUserName");
        return "R\u00f6wan";
    }

    public static String getUID() {
        record("getUID");
        return "store-42";
    }

    public static String buyGold(int amount, String product, String userId, int zone, int billNo, int chargeId) {
        record("buyGold " + amount + " " + product + " " + userId + " " + zone + " " + billNo + " " + chargeId);
        return "ignored";
    }

    public static native void setPercent(int percent);
    public static native void firstFinish();
}
