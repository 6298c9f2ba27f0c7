#pragma once
// The game's way into the Java side. Each call looks a method up by class path, name and JNI
// signature, calls it and returns whether it was called. A missing class or method is logged here and
// nothing is called; a Java exception thrown by the method is logged and cleared, so the game carries
// on as if the call had been made.
//
// Two implementations: JniJavaSide (a real VM handed over at library load) and HostJavaSide (desktop,
// headless, tests), which answers the methods our java/ side has and records each call in order.
//
//   stage::javaSide().callStaticVoid("com/quobrin/stage/StageActivity", "showInterstitialAd", "()V");
#include <memory>
#include <string>

namespace stage {

class JavaSide {
 public:
  virtual ~JavaSide() = default;

  virtual bool callStaticVoid(const std::string& classPath, const std::string& method,
                              const std::string& signature) = 0;
  // One java.lang.String argument.
  virtual bool callStaticVoidString(const std::string& classPath, const std::string& method,
                                    const std::string& signature, const std::string& argument) = 0;
  // A static method with an object result, which is dropped.
  virtual bool callStaticObject(const std::string& classPath, const std::string& method,
                                const std::string& signature) = 0;
  // A static method with an object result, then the instance method of the same class on that object
  // (looked up after the first call; skipped for a null object). True when the instance method ran.
  virtual bool callStaticObjectThenVoid(const std::string& classPath, const std::string& staticMethod,
                                        const std::string& staticSignature, const std::string& instanceMethod,
                                        const std::string& instanceSignature) = 0;

 protected:
  // The messages every implementation logs, so a host run reads like a phone run.
  static void logMissingClass(const std::string& classPath);
  static void logMissingMethod(const std::string& classPath, const std::string& method, const std::string& signature);
  static void logException(const std::string& classPath, const std::string& method);
};

// The Java side in use: a HostJavaSide until a VM is handed over (or a test installs its own).
JavaSide& javaSide();
// Null puts a fresh HostJavaSide in place. The side replaced is freed at once, so this is for the
// library's load hook and for tests between runs, while no other thread is calling into Java.
void setJavaSide(std::shared_ptr<JavaSide> side);

}  // namespace stage
