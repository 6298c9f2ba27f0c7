/*
 * Keeps the one Java side the process uses, guarded by a mutex, and formats the log lines its
 * implementations share. A HostJavaSide is made lazily on the first javaSide() call when nothing
 * was installed.
 */
#include "stage/platform/JavaSide.h"

#include <mutex>

#include "stage/base/Log.h"
#include "stage/base/ProcessReset.h"
#include "stage/platform/HostJavaSide.h"

namespace stage {
namespace {

struct Current {
  std::mutex mutex;
  std::shared_ptr<JavaSide> side;
};

Current& current() {
  // Allocated once and not deleted, so the mutex stays valid for calls made during exit. The reset
  // hook is registered here, before first use.
  static Current* c = [] {
    ProcessReset::add([] { setJavaSide(nullptr); });
    return new Current;
  }();
  return *c;
}

}  // namespace

void JavaSide::logMissingClass(const std::string& classPath) {
  log("JavaSide: Failed to find class %s", classPath.c_str());
}

void JavaSide::logMissingMethod(const std::string& classPath, const std::string& method, const std::string& signature) {
  log("JavaSide: Failed to find method id of %s.%s %s", classPath.c_str(), method.c_str(), signature.c_str());
}

void JavaSide::logException(const std::string& classPath, const std::string& method) {
  log("JavaSide: %s.%s threw an exception, cleared", classPath.c_str(), method.c_str());
}

JavaSide& javaSide() {
  auto& c = current();
  std::lock_guard lock(c.mutex);
  if (!c.side) c.side = std::make_shared<HostJavaSide>();
  // The lock ends here while the reference lives on, so a side must not be replaced during a call.
  return *c.side;
}

void setJavaSide(std::shared_ptr<JavaSide> side) {
  auto& c = current();
  std::lock_guard lock(c.mutex);
  c.side = side ? std::move(side) : std::make_shared<HostJavaSide>();
}

}  // namespace stage
