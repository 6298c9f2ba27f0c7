package com.quobrin.stage;

/** The video-ad activity. */
public class DrovakActivityWithoutMoreRate {
  public static void showAdColonyVideoAd() {
    JavaCalls.record("showAdColonyVideoAd", null);
  }
}
