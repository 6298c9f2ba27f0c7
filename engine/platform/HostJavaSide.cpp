/*
 * Answers Java method calls on the host from a table of known methods, without running any Java. A
 * request first goes through lookUp, which decides whether the method exists, and then through
 * call, which records it in calls_. Chosen classes and methods can be made to be missing, return
 * null or throw, through sets that these steps consult. mutex_ guards the table, the sets and the
 * record, and is released before anything is logged.
 */
#include "stage/platform/HostJavaSide.h"

#include <algorithm>

#include "stage/platform/JavaClasses.h"

namespace stage {

std::vector<JavaMethod> HostJavaSide::ourJavaSide() {
  // Mirrors java/: the JVM suite runs the same calls against the real classes.
  const std::string app = "com/quobrin/zumiko/Zumiko";
  // JNI descriptors: this one takes nothing and returns an instance of the app class, the next
  // takes a String and returns void.
  const std::string self = "()Lcom/quobrin/zumiko/Zumiko;";
  const std::string text = "(Ljava/lang/String;)V";
  // The last field says whether the method is static. adshow and adhide are instance methods, so
  // callers reach them through an object that a static method returned.
  return {
      {app, "getInstance", self, true},
      {app, "showMore", self, true},
      {app, "hideMore", self, true},
      {app, "mainScreenTrue", self, true},
      {app, "mainScreenFalse", self, true},
      {app, "getAd", self, true},
      {app, "call_multilang", text, true},
      {app, "adshow", "()V", false},
      {app, "adhide", "()V", false},
      {java::kActivity, "showInterstitialAd", "()V", true},
      {java::kActivity, "openMoreApps", "()V", true},
      {java::kSurfaceView, "multitouchon", text, true},
      {java::kSurfaceView, "multitouchoff", text, true},
      {java::kVideoAdActivity, "showAdColonyVideoAd", "()V", true},
  };
}

HostJavaSide::HostJavaSide() : HostJavaSide(ourJavaSide()) {}

HostJavaSide::HostJavaSide(std::vector<JavaMethod> methods) : methods_(std::move(methods)) {}

// Overrides the table without changing it: lookUp then reports the class missing for each of its
// methods.
void HostJavaSide::lackClass(const std::string& classPath) {
  std::lock_guard lock(mutex_);
  lackingClasses_.insert(classPath);
}

void HostJavaSide::lackMethod(const std::string& classPath, const std::string& method) {
  std::lock_guard lock(mutex_);
  lackingMethods_.insert({classPath, method});
}

// Only callStaticObjectThenVoid consults this set. The static call is still recorded, but the
// instance call after it is not made.
void HostJavaSide::returnNull(const std::string& classPath, const std::string& method) {
  std::lock_guard lock(mutex_);
  nullResults_.insert({classPath, method});
}

// Matches by class and name, whatever the signature. The call is recorded before it is treated as
// having thrown.
void HostJavaSide::throwFrom(const std::string& classPath, const std::string& method) {
  std::lock_guard lock(mutex_);
  throwing_.insert({classPath, method});
}

// Returns a copy made under the lock, so the caller can read it while other threads go on calling.
std::vector<JavaCall> HostJavaSide::calls() const {
  std::lock_guard lock(mutex_);
  return {calls_.begin(), calls_.end()};
}

std::vector<std::string> HostJavaSide::methodNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& c : calls_) names.push_back(c.method);
  return names;
}

void HostJavaSide::clearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

bool HostJavaSide::lookUp(const std::string& classPath, const std::string& method, const std::string& signature,
                          bool isStatic) const {
  bool classKnown = false, found = false;
  {
    std::lock_guard lock(mutex_);
    classKnown =
        !lackingClasses_.count(classPath) &&
        std::any_of(methods_.begin(), methods_.end(), [&](const JavaMethod& m) { return m.classPath == classPath; });
    // The signature and the static flag must match as well as the name. Asking for adshow as a
    // static method is therefore a missing method, even though the class is known.
    found = classKnown && !lackingMethods_.count({classPath, method}) &&
            std::find(methods_.begin(), methods_.end(), JavaMethod{classPath, method, signature, isStatic}) !=
                methods_.end();
  }
  if (!classKnown) {
    logMissingClass(classPath);
    return false;
  }
  if (!found) logMissingMethod(classPath, method, signature);
  return found;
}

// Records the call with the calling thread's id and returns false if the method is set to throw.
// It does not check that the method exists, so callers run lookUp first.
bool HostJavaSide::call(const std::string& classPath, const std::string& method, const std::string& signature,
                        bool isStatic, const std::string& argument) {
  bool throws = false;
  {
    std::lock_guard lock(mutex_);
    calls_.push_back({classPath, method, signature, isStatic, argument, std::this_thread::get_id()});
    // Drops the oldest call, which keeps the record to the latest kKeptCalls entries.
    if (calls_.size() > kKeptCalls) calls_.pop_front();
    throws = throwing_.count({classPath, method}) != 0;
  }
  if (throws) logException(classPath, method);
  return !throws;
}

bool HostJavaSide::callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                              const std::string& argument) {
  if (!lookUp(classPath, method, signature, true)) return false;
  // The result is ignored on purpose of the return value: true means the method was found and
  // called, even if it threw.
  call(classPath, method, signature, true, argument);
  return true;
}

bool HostJavaSide::callStaticVoid(const std::string& classPath, const std::string& method,
                                  const std::string& signature) {
  return callStatic(classPath, method, signature, "");
}

bool HostJavaSide::callStaticVoidString(const std::string& classPath, const std::string& method,
                                        const std::string& signature, const std::string& argument) {
  return callStatic(classPath, method, signature, argument);
}

bool HostJavaSide::callStaticObject(const std::string& classPath, const std::string& method,
                                    const std::string& signature) {
  // A method set to return null still counts as called here, because the returned object is not
  // looked at.
  return callStatic(classPath, method, signature, "");
}

bool HostJavaSide::callStaticObjectThenVoid(const std::string& classPath, const std::string& staticMethod,
                                            const std::string& staticSignature, const std::string& instanceMethod,
                                            const std::string& instanceSignature) {
  if (!lookUp(classPath, staticMethod, staticSignature, true)) return false;
  const bool returned = call(classPath, staticMethod, staticSignature, true, "");
  bool isNull = !returned;  // a method that threw returned nothing
  {
    std::lock_guard lock(mutex_);
    isNull = isNull || nullResults_.count({classPath, staticMethod}) != 0;
  }
  // Looked up before the null test, so a missing instance method is logged even when there is no
  // object to call it on. By now the static call is already recorded, whichever way this ends.
  if (!lookUp(classPath, instanceMethod, instanceSignature, false)) return false;
  if (isNull) return false;
  call(classPath, instanceMethod, instanceSignature, false, "");  // a throw is logged; the call was made
  return true;
}

}  // namespace stage
