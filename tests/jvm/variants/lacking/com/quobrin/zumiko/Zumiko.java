package com.quobrin.zumiko;

import com.quobrin.stage.JavaCalls;

/** An app activity that lacks getInstance and declares showMore with the wrong result. */
public class Zumiko {
  public static void showMore() {
    JavaCalls.record("showMore-void", null);
  }

  public static Zumiko hideMore() {
    JavaCalls.record("hideMore", null);
    return null;
  }

  public static Zumiko mainScreenTrue() {
    JavaCalls.record("mainScreenTrue", null);
    return null;
  }

  public static Zumiko mainScreenFalse() {
    JavaCalls.record("mainScreenFalse", null);
    return null;
  }
}
