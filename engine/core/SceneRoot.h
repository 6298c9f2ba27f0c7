#pragma once
// What the director runs: the root of the tree it shows. The scene module's `Scene` is the one
// implementation. The director holds a root by its reference count, enters and exits it, cleans it up
// (its actions and schedules stop), draws it, and hands it back to callers as the Scene it is.
#include "stage/base/AffineTransform.h"

namespace stage {

class Renderer;
class Scene;

class SceneRoot {
 public:
  virtual Scene* asScene() = 0;
  virtual void retain() = 0;
  virtual void release() = 0;
  virtual bool isRunning() const = 0;
  virtual void onEnter() = 0;
  virtual void onExit() = 0;
  virtual void cleanup() = 0;
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld) = 0;

 protected:
  ~SceneRoot() = default;
};

}  // namespace stage
