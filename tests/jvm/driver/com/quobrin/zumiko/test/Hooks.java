package com.quobrin.zumiko.test;

/** Test-only natives of the JVM build of the game library: reach inside, or call what no scene calls. */
final class Hooks {
  private Hooks() {}

  static native String[] loggedLines();

  static native void clearLog();

  static native String[] messageBoxes(); // "title|text"

  /** demoClass::OrvoPromotion_HideMoreButton, n times within this one native call. */
  static native void hideMoreTimes(int n);

  /** demoClass::OrvoPromotion_HideMoreButton, n times from a native thread of its own. */
  static native void hideMoreFromNativeThread(int n);

  static native void showMoreButton();

  static native boolean isAdcolonyAdAvailable();

  static native void showBanner();

  static native void hideBanner();

  static native void setMultiTouchOn(boolean on);

  static native void languageCode(int code);

  static native void showAdColonyAd();

  static native void openMorePage();

  static native float scalePixels();

  static native boolean bannerPending();

  /** The class name of the running scene's layer, or "" when none. */
  static native String runningLayer();

  /** The window point (design units) at the centre of the first node with this tag, or {-1, -1}. */
  static native float[] taggedCentre(int tag);

  /** The running scene layer's scale X, scale Y, anchor X, anchor Y. */
  static native float[] layerGeometry();
}
