#pragma once
// The Java side over real JNI, once the VM is handed over at library load. Every call gets the calling
// thread's environment (a thread the VM does not know is attached once, and detached when it ends),
// looks the class and method up, calls, then checks for a Java exception: logged, described and
// cleared, after a failed lookup as after a call. Local references (class, result, string argument)
// are deleted before returning, so any number of calls fit in one native call.
//
//   extern "C" jint JNI_OnLoad(JavaVM* vm, void*) {
//     stage::setJavaSide(std::make_shared<stage::JniJavaSide>(vm));
//     return JNI_VERSION_1_4;
//   }
#include <jni.h>

#include "stage/platform/JavaSide.h"

namespace stage {

class JniJavaSide : public JavaSide {
 public:
  explicit JniJavaSide(JavaVM* vm) : vm_(vm) {}

  JavaVM* vm() const { return vm_; }
  // The calling thread's environment, attaching the thread the first time; null if that fails.
  JNIEnv* env();

  bool callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature) override;
  bool callStaticVoidString(const std::string& classPath, const std::string& method, const std::string& signature,
                            const std::string& argument) override;
  bool callStaticObject(const std::string& classPath, const std::string& method, const std::string& signature) override;
  bool callStaticObjectThenVoid(const std::string& classPath, const std::string& staticMethod,
                                const std::string& staticSignature, const std::string& instanceMethod,
                                const std::string& instanceSignature) override;

 private:
  struct Found {
    JNIEnv* env = nullptr;
    jclass cls = nullptr;  // a local reference: the caller deletes it
    jmethodID method = nullptr;
  };
  // False (logged, exception cleared, class reference deleted) when the class or method is missing.
  bool lookUp(const std::string& classPath, const std::string& method, const std::string& signature, bool isStatic,
              Found& found);
  // After a call: true when the method returned normally; a pending exception is logged and cleared.
  static bool returnedNormally(JNIEnv* env, const std::string& classPath, const std::string& method);

  JavaVM* vm_;
};

}  // namespace stage
