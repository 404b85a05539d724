package com.zeltmark.game;

/** The renderer whose drawing surface starts the library. */
public class GameRenderer {
    public static native void nativeInit(int width, int height);
}
