#pragma once
// Reference counting for engine objects (nodes, actions, animations). An object starts with one
// reference owned by whoever made it. `autorelease()` hands that reference to the autorelease pool,
// which drops it at the end of the frame: an object made by a `create` factory is freed then unless
// someone (a parent, the director, an action) retained it in the meantime.
//
//   Sprite* s = Sprite::create("Tiger_Face.png");  // refCount 1, owned by the pool
//   layer->addChild(s);                              // refCount 2; after the frame: 1, owned by layer
//
// Counts are atomic so a worker thread may hold a reference, but the objects themselves belong to
// the frame loop.
#include <atomic>

namespace stage {

class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain();
  // Drops one reference; the last one deletes the object. Releasing at zero logs an assertion.
  void release();
  // Hands one reference to the autorelease pool (drained at frame end). Returns this.
  Ref* autorelease();
  unsigned refCount() const { return refs_.load(std::memory_order_relaxed); }

 private:
  std::atomic<unsigned> refs_{1};
};

// The usual `create` factory: new T, init(), autorelease. Deletes and returns null when init fails.
//   static Duck_Bath* create() { return stage::create<Duck_Bath>(); }
template <class T>
T* create() {
  T* object = new T();
  if (!object->init()) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace stage
