package com.quobrin.zumiko.test;

import com.quobrin.stage.JavaCalls;
import com.quobrin.stage.StageRenderer;
import com.quobrin.zumiko.AndroidJNI;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Drives the game library from a real JVM, one scenario per run: Driver SCENARIO LIBRARY. */
public final class Driver {
  private Driver() {}

  static int failures = 0;

  static void check(boolean ok, String what) {
    if (!ok) {
      failures++;
      System.out.println("CHECK FAILED: " + what);
    }
  }

  static void checkEqual(Object expected, Object actual, String what) {
    check(expected.equals(actual), what + ": expected " + expected + ", got " + actual);
  }

  static List<String> log() {
    return Arrays.asList(Hooks.loggedLines());
  }

  static long count(List<String> lines, String line) {
    return lines.stream().filter(line::equals).count();
  }

  static boolean logHas(String part) {
    return log().stream().anyMatch(l -> l.contains(part));
  }

  static void frames(int n) {
    for (int i = 0; i < n; i++) StageRenderer.nativeRender();
  }

  /** A tap at a design point (768 x 1024, bottom-left origin) on the 1080 x 1920 surface. */
  static void tap(float designX, float designY) {
    float x = designX * 1080f / 768f;
    float y = (1024f - designY) * 1920f / 1024f;
    StageRenderer.nativeTouchesBegin(0, x, y);
    frames(1);
    StageRenderer.nativeTouchesEnd(0, x, y);
    frames(1);
  }

  /** Runs frames until the running scene's layer is `layer` (at most 600 frames). */
  static boolean reach(String layer) {
    for (int i = 0; i < 600 && !layer.equals(Hooks.runningLayer()); i++) frames(1);
    return layer.equals(Hooks.runningLayer());
  }

  static void boot() {
    StageRenderer.nativeInit(1080, 1920);
    frames(2);
  }

  public static void main(String[] args) throws Exception {
    String scenario = args[0];
    StageRenderer.load(Path.of(args[1]).toAbsolutePath().toString());
    Thread.currentThread().setName("gl-thread");
    switch (scenario) {
      case "bridge" -> Scenarios.bridge();
      case "local-refs" -> Scenarios.localRefs();
      case "java-throws" -> Scenarios.javaThrows();
      case "banner" -> Scenarios.banner();
      case "lacking" -> Scenarios.lacking();
      case "no-app" -> Scenarios.noApp();
      case "video-ad-fresh" -> Scenarios.videoAdFresh();
      case "video-ad-write" -> Scenarios.videoAdWrite();
      case "video-ad-read" -> Scenarios.videoAdRead();
      default -> check(false, "unknown scenario " + scenario);
    }
    if (failures != 0) {
      System.out.println("DRIVER FAILED " + scenario + " (" + failures + " checks)");
      System.exit(1);
    }
    System.out.println("DRIVER PASSED " + scenario);
  }

  static String userDefaults() throws Exception {
    Path file = Path.of(System.getenv("ZUMIKO_WRITABLE_DIR"), "UserDefault.json");
    return Files.exists(file) ? new String(Files.readAllBytes(file), StandardCharsets.UTF_8) : "";
  }

  static List<String> since(List<String> all, int from) {
    return new ArrayList<>(all.subList(from, all.size()));
  }

  static void scaleMyView(String text) {
    AndroidJNI.ScaleMyView(text);
  }
}
