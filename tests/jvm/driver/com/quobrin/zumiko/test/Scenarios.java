package com.quobrin.zumiko.test;

import static com.quobrin.zumiko.test.Driver.boot;
import static com.quobrin.zumiko.test.Driver.check;
import static com.quobrin.zumiko.test.Driver.checkEqual;
import static com.quobrin.zumiko.test.Driver.count;
import static com.quobrin.zumiko.test.Driver.frames;
import static com.quobrin.zumiko.test.Driver.log;
import static com.quobrin.zumiko.test.Driver.logHas;

import com.quobrin.stage.JavaCalls;
import com.quobrin.stage.StageRenderer;
import com.quobrin.zumiko.AndroidJNI;
import java.util.Arrays;
import java.util.List;

/** The JVM checks, one method per scenario. */
final class Scenarios {
  private Scenarios() {}

  static void setZumikoFlag(String name, boolean value) throws Exception {
    Class.forName("com.quobrin.zumiko.Zumiko").getField(name).setBoolean(null, value);
  }

  static void backKey() {
    StageRenderer.nativeBackKey();
    frames(1);
  }

  static void checkBackKeyLines(List<String> lines) {
    int open = lines.indexOf("Open Web View......");
    int back = lines.indexOf("Back Key Click");
    check(open >= 0 && back > open, "the back key logs both lines in order: " + lines);
    checkEqual(1L, count(lines, "Open Web View......"), "one \"Open Web View......\"");
    checkEqual(1L, count(lines, "Back Key Click"), "one \"Back Key Click\"");
  }

  static void bridge() throws Exception {
    boot();
    checkEqual(List.of("hideMore"), JavaCalls.names(), "the splash's set-up calls");
    // The surface comes back (a lost context): no new application, no new scene.
    StageRenderer.nativeInit(1080, 1920);
    frames(2);
    checkEqual(List.of("hideMore"), JavaCalls.names(), "calls after a second renderer initialisation");

    JavaCalls.clear();
    Hooks.clearLog();
    backKey();
    checkEqual(List.of("getInstance"), JavaCalls.names(), "the back key on the splash");
    checkBackKeyLines(log());

    record(() -> Hooks.showBanner(), List.of("getAd", "adshow"), "Show_Banner");
    record(() -> Hooks.hideBanner(), List.of("getAd", "adhide"), "Hide_Banner");
    setZumikoFlag("noBanner", true);
    record(() -> Hooks.showBanner(), List.of("getAd"), "Show_Banner without a banner object");
    record(() -> Hooks.setMultiTouchOn(true), List.of("multitouchon()"), "setMultiTouchOn(true)");
    record(() -> Hooks.setMultiTouchOn(false), List.of("multitouchoff()"), "setMultiTouchOn(false)");
    record(() -> Hooks.languageCode(42), List.of("call_multilang(42)"), "My_LanguageCodeIs(42)");
    record(() -> Hooks.showAdColonyAd(), List.of("showAdColonyVideoAd"), "ShowAdColonyAd");
    record(() -> Hooks.openMorePage(), List.of("openMoreApps"), "OpenMorePage");

    for (JavaCalls.Call c : JavaCalls.all()) checkEqual("gl-thread", c.thread, c.method + " on the frame thread");
    check(!logHas("JavaSide"), "no lookup failed: " + log());
    road();
  }

  /** Splash, main menu, picker, activity picker, a bath: each set-up's Java calls, in order. */
  static void road() {
    JavaCalls.clear();
    Driver.tap(398, 236);
    step("HelloWorld", List.of("showMore", "mainScreenTrue"));
    Hooks.clearLog();
    backKey();
    checkEqual(List.of("getInstance"), JavaCalls.names(), "the back key on the main menu");
    checkBackKeyLines(log());
    JavaCalls.clear();
    Driver.tap(168, 194);
    step("ChooseViewScreen", List.of("mainScreenFalse", "showMore"));
    frames(150);  // the row's entrance and spring are over
    float[] elephant = Hooks.taggedCentre(101);
    Driver.tap(elephant[0], elephant[1]);
    step("Levelscreen", List.of("showInterstitialAd", "showMore", "mainScreenFalse"));
    Driver.tap(384, 475);
    step("Elephant_Bath", List.of("hideMore", "mainScreenFalse"));
    for (JavaCalls.Call c : JavaCalls.all()) checkEqual("gl-thread", c.thread, c.method + " on the frame thread");
  }

  static void step(String scene, List<String> calls) {
    check(Driver.reach(scene), "reached " + scene + " (running: " + Hooks.runningLayer() + ")");
    checkEqual(calls, JavaCalls.names(), scene + "'s set-up calls");
    JavaCalls.clear();
  }

  static void record(Runnable op, List<String> expected, String what) {
    JavaCalls.clear();
    op.run();
    List<String> got = JavaCalls.all().stream().map(Object::toString).toList();
    checkEqual(expected, got, what);
  }

  static void localRefs() {
    boot();
    JavaCalls.clear();
    Hooks.hideMoreTimes(10000);
    checkEqual(10000, JavaCalls.names().size(), "calls made in one native call");
    frames(3);
    // From native threads: each is attached once for all its calls and detached when it ends.
    for (int round = 0; round < 3; round++) {
      JavaCalls.clear();
      Hooks.hideMoreFromNativeThread(500);
      List<JavaCalls.Call> calls = JavaCalls.all();
      checkEqual(500, calls.size(), "calls from a native thread");
      check(calls.stream().map(c -> c.thread).distinct().count() == 1, "one attached thread per native thread");
      check(!calls.get(0).thread.equals("gl-thread"), "not the frame thread: " + calls.get(0).thread);
    }
    check(Thread.getAllStackTraces().size() < 50, "attached threads are detached when they end");
  }

  static void javaThrows() throws Exception {
    boot();
    setZumikoFlag("showMoreThrows", true);
    JavaCalls.clear();
    Hooks.showMoreButton();  // returns normally: the exception was cleared
    Hooks.showMoreButton();
    frames(2);
    checkEqual(List.of("showMore", "showMore"), JavaCalls.names(), "both calls reached Java");
    check(logHas("showMore threw an exception"), "the exception is logged");
    // A set-up whose Java call throws, inside a frame: the frame returns and the set-up goes on.
    JavaCalls.clear();
    Driver.tap(398, 236);
    check(Driver.reach("HelloWorld"), "the main menu opens");
    checkEqual(List.of("showMore", "mainScreenTrue"), JavaCalls.names(), "HelloWorld's calls around the throw");
    frames(5);
    setZumikoFlag("showMoreThrows", false);
    record(() -> Hooks.showMoreButton(), List.of("showMore"), "a later call");
  }

  static void banner() throws Exception {
    boot();
    Object[][] cases = {
      {"91", "91 View Scale", 90f},
      {"", "0 View Scale", -1f},
      {"abc", "0 View Scale", -1f},
      {null, "0 View Scale", -1f},
      {"  42px", "42 View Scale", 41f},
      {"-5", "-5 View Scale", -6f},
      {"99999999999", "2147483647 View Scale", 2147483646f},
    };
    for (Object[] c : cases) {
      Hooks.clearLog();
      AndroidJNI.ScaleMyView((String) c[0]);
      checkEqual(List.of((String) c[1]), log(), "log of ScaleMyView(" + c[0] + ")");
      checkEqual(c[2], Hooks.scalePixels(), "ScalePixels after " + c[0]);
      check(Hooks.bannerPending(), "a notice is pending after " + c[0]);
    }

    AndroidJNI.ScaleMyView("91");
    frames(40);
    check(!Hooks.bannerPending(), "the running scene took the notice");
    float[] g = Hooks.layerGeometry();
    checkEqual(0.9f, g[1], "layer scale Y after \"91\" (" + Hooks.runningLayer() + ")");
    checkEqual(0.5f, g[2], "layer anchor X");
    checkEqual(0f, g[3], "layer anchor Y");

    // Notices from a second thread while this one draws: the last one wins.
    Thread notifier = new Thread(() -> {
      for (int i = 0; i < 300; i++) AndroidJNI.ScaleMyView(Integer.toString(20 + (i % 60)));
      AndroidJNI.ScaleMyView("75");
    }, "notifier");
    notifier.start();
    while (notifier.isAlive()) frames(1);
    notifier.join();
    frames(40);
    checkEqual(74f, Hooks.scalePixels(), "ScalePixels after the last notice");
    checkEqual(0.74f, Hooks.layerGeometry()[1], "layer scale Y after the last notice");
  }

  static void lacking() {
    boot();
    checkEqual(List.of("hideMore"), JavaCalls.names(), "the splash's set-up still calls hideMore");
    JavaCalls.clear();
    Hooks.clearLog();
    backKey();
    checkBackKeyLines(log());
    check(logHas("Failed to find method id of com/quobrin/zumiko/Zumiko.getInstance"), "the lookup failure is logged");
    Hooks.showMoreButton();  // declared with another result: not found
    check(logHas("Failed to find method id of com/quobrin/zumiko/Zumiko.showMore"), "showMore's failure is logged");
    checkEqual(List.of(), JavaCalls.names(), "nothing was called");
    record(() -> Hooks.showBanner(), List.of(), "Show_Banner without getAd");
    frames(3);
  }

  static void noApp() {
    boot();
    backKey();
    checkBackKeyLines(log());
    check(logHas("Failed to find class com/quobrin/zumiko/Zumiko"), "the missing class is logged");
    checkEqual(List.of(), JavaCalls.names(), "no app call was made");
    record(() -> Hooks.openMorePage(), List.of("openMoreApps"), "the engine's classes still answer");
    frames(3);
  }

  static void videoAdFresh() throws Exception {
    check(!Hooks.isAdcolonyAdAvailable(), "a fresh installation has no video ad");
    checkEqual("", Driver.userDefaults(), "no store written yet");
  }

  static void onOtherThread(Runnable r) throws Exception {
    Thread t = new Thread(r, "ad-network");
    t.start();
    t.join();
  }

  static void videoAdWrite() throws Exception {
    boot();
    onOtherThread(AndroidJNI::isAdColonyAdAvailable);
    check(Driver.userDefaults().contains("\"isAdColonyAdAvailable\":true"), "flag true on disk");
    check(Hooks.isAdcolonyAdAvailable(), "isAdcolonyAdAvailable after the notice");
    onOtherThread(AndroidJNI::AdColonyVideoShown);
    check(Driver.userDefaults().contains("\"isAdColonyAdAvailable\":false"), "flag false on disk");
    check(!Hooks.isAdcolonyAdAvailable(), "isAdcolonyAdAvailable after the video");
    AndroidJNI.isAdColonyAdAvailable();  // left true for the next run
    checkEqual(
        Arrays.asList(
            "AdColony ad Available|AdColony ad Available",
            "AdColony Video Compelte|AdColony Video Compelte",
            "AdColony ad Available|AdColony ad Available"),
        Arrays.asList(Hooks.messageBoxes()),
        "message boxes");
    frames(2);
  }

  static void videoAdRead() throws Exception {
    check(Hooks.isAdcolonyAdAvailable(), "the flag survives a new JVM");
  }
}
