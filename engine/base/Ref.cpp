/*
 * Counts references atomically and deletes the object when the last one goes.
 */
#include "stage/base/Ref.h"

#include "stage/base/AutoreleasePool.h"
#include "stage/base/Log.h"

namespace stage {

void Ref::retain() { refs_.fetch_add(1, std::memory_order_relaxed); }

void Ref::release() {
  unsigned before = refs_.load(std::memory_order_relaxed);
  STAGE_ASSERT(before > 0, "release of an object with no references");
  if (before == 0) return;
  // fetch_sub returns the old count, so 1 means this was the last reference; acq_rel makes other
  // threads' earlier writes visible to the destructor.
  if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::instance().add(this);
  return this;
}

}  // namespace stage
