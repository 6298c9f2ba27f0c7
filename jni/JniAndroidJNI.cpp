// The natives of the app's AndroidJNI class (com.quobrin.zumiko.AndroidJNI), on whatever thread the
// Java side calls them from. The receiver (class or object) is not used.
#include <jni.h>

#include <string>

#include "AndroidJNI.h"
#include "NativeEntry.h"

#define ANDROID_JNI(name) Java_com_quobrin_zumiko_AndroidJNI_##name

extern "C" {

JNIEXPORT void JNICALL ANDROID_JNI(ScaleMyView)(JNIEnv* env, jobject, jstring percent) {
  // The characters are copied and released at once; a null string reads as empty.
  std::string text;
  if (percent) {
    if (const char* chars = env->GetStringUTFChars(percent, nullptr)) {
      text = chars;
      env->ReleaseStringUTFChars(percent, chars);
    } else {
      env->ExceptionClear();  // out of memory: treat as empty
    }
  }
  zumiko::bannerNotice(text.c_str());
}

JNIEXPORT void JNICALL ANDROID_JNI(isAdColonyAdAvailable)(JNIEnv*, jobject) { AndroidJNI::isAdColonyAdAvailable(); }

JNIEXPORT void JNICALL ANDROID_JNI(AdColonyVideoShown)(JNIEnv*, jobject) { AndroidJNI::AdColonyVideoShown(); }

}  // extern "C"
