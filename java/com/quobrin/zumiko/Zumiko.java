package com.quobrin.zumiko;

import com.quobrin.stage.JavaCalls;

/** The app's activity: the more-apps button, the home-screen popup flag, the banner, the language. */
public class Zumiko {
  /** Tests make showMore throw, or getAd return null. */
  public static volatile boolean showMoreThrows = false;

  public static volatile boolean noBanner = false;

  private static final Zumiko instance = new Zumiko();

  private static Zumiko record(String method) {
    JavaCalls.record(method, null);
    return instance;
  }

  public static Zumiko getInstance() {
    return record("getInstance");
  }

  public static Zumiko showMore() {
    record("showMore");
    if (showMoreThrows) throw new RuntimeException("showMore failed on purpose");
    return instance;
  }

  public static Zumiko hideMore() {
    return record("hideMore");
  }

  public static Zumiko mainScreenTrue() {
    return record("mainScreenTrue");
  }

  public static Zumiko mainScreenFalse() {
    return record("mainScreenFalse");
  }

  public static Zumiko getAd() {
    record("getAd");
    return noBanner ? null : instance;
  }

  public static void call_multilang(String code) {
    JavaCalls.record("call_multilang", code);
  }

  public void adshow() {
    JavaCalls.record("adshow", null);
  }

  public void adhide() {
    JavaCalls.record("adhide", null);
  }
}
