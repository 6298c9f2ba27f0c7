package com.quobrin.stage;

/** The engine's activity: full-screen ads and the more-apps page. */
public class StageActivity {
  public static void showInterstitialAd() {
    JavaCalls.record("showInterstitialAd", null);
  }

  public static void openMoreApps() {
    JavaCalls.record("openMoreApps", null);
  }
}
