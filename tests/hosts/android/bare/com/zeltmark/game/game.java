package com.zeltmark.game;

/** An activity that lacks every method the library calls but one. */
public class game {
    public static String getSDPath() {
        return "/sdcard";
    }
}
