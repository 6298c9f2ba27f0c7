package com.quobrin.stage;

/**
 * The engine's renderer: what a GL surface's thread calls to drive the game. Touch locations are
 * surface pixels with the origin at the top left, as a phone reports them.
 */
public final class StageRenderer {
  private StageRenderer() {}

  /** Loads the game library (its load hook takes the VM). */
  public static void load(String libraryPath) {
    System.load(libraryPath);
  }

  public static native void nativeInit(int width, int height);

  public static native void nativeRender();

  public static native void nativeTouchesBegin(int id, float x, float y);

  public static native void nativeTouchesMove(int id, float x, float y);

  public static native void nativeTouchesEnd(int id, float x, float y);

  public static native void nativeTouchesCancel(int id, float x, float y);

  public static native void nativeBackKey();

  public static native void nativeOnPause();

  public static native void nativeOnResume();
}
