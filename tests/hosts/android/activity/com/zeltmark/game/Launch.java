package com.zeltmark.game;

/** Loads libzelt.so as the application would, starts it twice over, and reports what the library asked for. */
public class Launch {
    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("zelt");
        GameRenderer.nativeInit(640, 960);
        // A surface made again must not start a second game.
        GameRenderer.nativeInit(640, 960);
        long deadline = System.currentTimeMillis() + 10000;
        String calls = "";
        while (System.currentTimeMillis() < deadline && !calls.contains("getSDPath")) {
            Thread.sleep(10);
            synchronized (game.class) {
                calls = String.join("\n", game.calls);
            }
        }
        System.out.println("calls: " + calls.replace('\n', ','));
        System.exit(calls.equals("getSDPath") ? 0 : 1);
    }
}
