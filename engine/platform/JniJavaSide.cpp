/*
 * Turns each Java call into the same sequence over JNI: get the thread's environment, find class
 * and method, call, deal with an exception, delete local references. The public methods share
 * lookUp() for the first half and returnedNormally() for the check after the call. Nothing is
 * cached between calls, so each one pays for its lookup again.
 */
#include "stage/platform/JniJavaSide.h"

#include "stage/base/Log.h"

namespace stage {
namespace {

// Detaches a thread that we attached when the thread ends.
struct Attachment {
  // Stays null on a thread that was already attached when it came here, so the destructor leaves
  // that thread's attachment alone.
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local Attachment attachment;

// Most JNI functions must not be called while an exception is pending, so a failed lookup or
// allocation is cleared before anything else is asked of the environment.
void clearPending(JNIEnv* env) {
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
  }
}

}  // namespace

JNIEnv* JniJavaSide::env() {
  JNIEnv* env = nullptr;
  const jint got = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
  if (got == JNI_OK) return env;
  if (got != JNI_EDETACHED) {
    log("JavaSide: Failed to get the JNI environment (%d)", static_cast<int>(got));
    return nullptr;
  }
  if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    log("JavaSide: Failed to attach the current thread");
    return nullptr;
  }
  // Set only after our own attach succeeds; later calls on this thread then return early through
  // JNI_OK.
  attachment.vm = vm_;
  return env;
}

bool JniJavaSide::lookUp(const std::string& classPath, const std::string& method, const std::string& signature,
                         bool isStatic, Found& found) {
  found.env = env();
  if (!found.env) return false;
  JNIEnv* e = found.env;
  found.cls = e->FindClass(classPath.c_str());
  if (!found.cls) {
    clearPending(e);  // NoClassDefFoundError
    logMissingClass(classPath);
    return false;
  }
  found.method = isStatic ? e->GetStaticMethodID(found.cls, method.c_str(), signature.c_str())
                          : e->GetMethodID(found.cls, method.c_str(), signature.c_str());
  if (!found.method) {
    clearPending(e);  // NoSuchMethodError
    logMissingMethod(classPath, method, signature);
    // On failure the class reference is released here, so callers delete found.cls only after a
    // true result.
    e->DeleteLocalRef(found.cls);
    found.cls = nullptr;
    return false;
  }
  return true;
}

bool JniJavaSide::returnedNormally(JNIEnv* env, const std::string& classPath, const std::string& method) {
  if (!env->ExceptionCheck()) return true;
  logException(classPath, method);
  env->ExceptionDescribe();
  env->ExceptionClear();
  return false;
}

bool JniJavaSide::callStaticVoid(const std::string& classPath, const std::string& method,
                                 const std::string& signature) {
  Found f;
  if (!lookUp(classPath, method, signature, true, f)) return false;
  f.env->CallStaticVoidMethod(f.cls, f.method);
  // The result is ignored on purpose: true means the method was called, even if it threw.
  returnedNormally(f.env, classPath, method);
  f.env->DeleteLocalRef(f.cls);
  return true;
}

bool JniJavaSide::callStaticVoidString(const std::string& classPath, const std::string& method,
                                       const std::string& signature, const std::string& argument) {
  Found f;
  if (!lookUp(classPath, method, signature, true, f)) return false;
  jstring text = f.env->NewStringUTF(argument.c_str());
  if (!text) {
    clearPending(f.env);  // OutOfMemoryError
    f.env->DeleteLocalRef(f.cls);
    return false;
  }
  f.env->CallStaticVoidMethod(f.cls, f.method, text);
  returnedNormally(f.env, classPath, method);
  f.env->DeleteLocalRef(text);
  f.env->DeleteLocalRef(f.cls);
  return true;
}

bool JniJavaSide::callStaticObject(const std::string& classPath, const std::string& method,
                                   const std::string& signature) {
  Found f;
  if (!lookUp(classPath, method, signature, true, f)) return false;
  jobject result = f.env->CallStaticObjectMethod(f.cls, f.method);
  // After an exception the returned value is not usable, so the check comes first and only a
  // normal, non-null result is deleted.
  if (returnedNormally(f.env, classPath, method) && result) f.env->DeleteLocalRef(result);
  f.env->DeleteLocalRef(f.cls);
  return true;
}

bool JniJavaSide::callStaticObjectThenVoid(const std::string& classPath, const std::string& staticMethod,
                                           const std::string& staticSignature, const std::string& instanceMethod,
                                           const std::string& instanceSignature) {
  Found s;
  if (!lookUp(classPath, staticMethod, staticSignature, true, s)) return false;
  jobject object = s.env->CallStaticObjectMethod(s.cls, s.method);
  // A throwing static method is treated like one that returned null: the instance call is skipped
  // and the result is false.
  if (!returnedNormally(s.env, classPath, staticMethod)) object = nullptr;
  s.env->DeleteLocalRef(s.cls);

  bool called = false;
  Found i;
  // The instance method is looked up even when the object is null, so a missing method is still
  // logged. The lookup finds the class again, which gives a second local reference with its own
  // delete.
  if (lookUp(classPath, instanceMethod, instanceSignature, false, i)) {
    if (object) {
      i.env->CallVoidMethod(object, i.method);
      returnedNormally(i.env, classPath, instanceMethod);
      called = true;
    }
    i.env->DeleteLocalRef(i.cls);
  }
  if (object) s.env->DeleteLocalRef(object);
  return called;
}

}  // namespace stage
