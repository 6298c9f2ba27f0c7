#pragma once
// The pool of deferred releases. Each `autorelease()` puts one reference here; `drain()` (step 5 of
// the frame) releases them all. Objects autoreleased while draining go into the next drain.
//
//   auto* node = Node::create();              // in the pool
//   AutoreleasePool::instance().drain();      // freed here unless retained meanwhile
#include <cstddef>
#include <vector>

namespace stage {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool& instance();

  void add(Ref* object);
  void drain();
  std::size_t size() const { return objects_.size(); }
  bool contains(const Ref* object) const;

 private:
  std::vector<Ref*> objects_;
};

}  // namespace stage
