/*
 * Sizes a scene to the window when it is initialised and finds the first Layer among its children.
 */
#include "stage/scene/Scene.h"

#include "stage/core/Director.h"
#include "stage/scene/Layer.h"

namespace stage {

Scene* Scene::create() { return stage::create<Scene>(); }

bool Scene::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::instance().winSize());
  return true;
}

Layer* Scene::mainLayer() const {
  // Looks at direct children only, in child order.
  for (Node* c : children())
    if (auto* layer = dynamic_cast<Layer*>(c)) return layer;
  return nullptr;
}

}  // namespace stage
