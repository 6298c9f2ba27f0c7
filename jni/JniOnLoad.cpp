// The library's load hook: the VM goes to the engine's Java side for every later call into Java.
#include <jni.h>

#include "NativeEntry.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) { return zumiko::onLoad(vm); }
