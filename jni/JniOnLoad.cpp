// The library's load hook: the VM goes to the engine's Java side for every later call into Java.
#include <jni.h>

#include "NativeEntry.h"
#include "stage/platform/UserDefaults.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  const jint version = zumiko::onLoad(vm);
  // The store (and the writable directory it lives in) is set up here, before a notice can arrive on
  // another thread.
  stage::UserDefaults::shared();
  return version;
}
