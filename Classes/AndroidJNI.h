#pragma once
// The notices the Java side sends in (the natives of its AndroidJNI class, exported from jni/), each on
// whatever thread the Java side calls from: the banner scale, and the two video-ad notices, which show
// a message box and keep the flag "isAdColonyAdAvailable" in the user-default store.
//
//   AndroidJNI::ScaleMyView("91");
//   AndroidJNI::isAdColonyAdAvailable();
class AndroidJNI {
 public:
  AndroidJNI() = delete;
  // The Java package of the class whose natives these are.
  static constexpr const char* kClassPath = "com/quobrin/zumiko/AndroidJNI";

  static void ScaleMyView(const char* text);  // null counts as empty
  static void isAdColonyAdAvailable();
  static void AdColonyVideoShown();
};
