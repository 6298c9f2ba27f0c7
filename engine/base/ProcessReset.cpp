/*
 * Keeps a mutex-guarded list of callbacks; runAll() calls them but leaves them registered for the
 * next run.
 */
#include "stage/base/ProcessReset.h"

#include <mutex>
#include <vector>

namespace stage {
namespace {
std::mutex& hooksMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& hooks() {
  static std::vector<std::function<void()>> h;
  return h;
}
}  // namespace

void ProcessReset::add(std::function<void()> hook) {
  std::lock_guard lock(hooksMutex());
  hooks().push_back(std::move(hook));
}

void ProcessReset::runAll() {
  std::vector<std::function<void()>> copy;
  {
    std::lock_guard lock(hooksMutex());
    // Run from a copy, unlocked, so a hook may call add(); the addition waits for the next
    // runAll().
    copy = hooks();
  }
  for (auto& h : copy) h();
}

}  // namespace stage
