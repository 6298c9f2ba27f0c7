/*
 * Sends each of the two random calls to its replaceable function, or to the C library while that
 * slot is empty. A draw copies the slot under the mutex and calls the copy after releasing it; the
 * seeded source locks the same non-recursive mutex, so calling it under the lock would deadlock.
 */
#include "stage/platform/Random.h"

#include <cstdlib>
#include <mutex>
#include <random>

#include "stage/base/ProcessReset.h"

namespace stage::random {
namespace {

struct Sources {
  std::mutex mutex;
  std::function<std::uint32_t()> arc4;
  std::function<long()> lrand;
  std::mt19937 seeded;
};

Sources& sources() {
  static Sources* s = [] {
    ProcessReset::add([] { useSystem(); });
    return new Sources;
  }();
  return *s;
}

}  // namespace

std::uint32_t arc4random() {
  auto& s = sources();
  std::function<std::uint32_t()> f;
  {
    std::lock_guard lock(s.mutex);
    f = s.arc4;
  }
  return f ? f() : ::arc4random();
}

long lrand48() {
  auto& s = sources();
  std::function<long()> f;
  {
    std::lock_guard lock(s.mutex);
    f = s.lrand;
  }
  return f ? f() : ::lrand48();
}

void seed(std::uint64_t value) {
  auto& s = sources();
  std::lock_guard lock(s.mutex);
  // Folds the upper half into a 32-bit seed: 0x100000007 seeds with 7 ^ 1 = 6.
  s.seeded.seed(static_cast<std::mt19937::result_type>(value ^ (value >> 32)));
  s.arc4 = [&s] {
    std::lock_guard inner(s.mutex);
    return static_cast<std::uint32_t>(s.seeded());
  };
  // Emptied so that draws reach ::lrand48, which is reseeded next.
  s.lrand = nullptr;
  ::srand48(static_cast<long>(value));
}

void replace(std::function<std::uint32_t()> arc4, std::function<long()> lrand) {
  auto& s = sources();
  std::lock_guard lock(s.mutex);
  if (arc4) s.arc4 = std::move(arc4);
  if (lrand) s.lrand = std::move(lrand);
}

void useSystem() {
  auto& s = sources();
  std::lock_guard lock(s.mutex);
  s.arc4 = nullptr;
  s.lrand = nullptr;
}

}  // namespace stage::random
