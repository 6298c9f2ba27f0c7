package com.quobrin.zumiko;

/** The notices the app sends to the game: banner scale and the video-ad network's two notices. */
public final class AndroidJNI {
  private AndroidJNI() {}

  public static native void ScaleMyView(String percent);

  public static native void isAdColonyAdAvailable();

  public static native void AdColonyVideoShown();
}
