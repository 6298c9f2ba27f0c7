#pragma once
// The root of what the director shows: a node the size of the window, placed by its origin.
// A game scene is a Scene holding one layer (the layer is where the game's code lives).
//
//   Scene* Duck_Bath::scene() {
//     Scene* s = Scene::create();
//     if (auto* layer = Duck_Bath::create()) s->addChild(layer); else return nullptr;
//     return s;
//   }
#include "scene/Node.h"

namespace stage {

class Layer;

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  // The first child that is a Layer (what `expect-scene` names), or null.
  Layer* mainLayer() const;
};

}  // namespace stage
