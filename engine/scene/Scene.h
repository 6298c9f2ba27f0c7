#pragma once
// The root of what the director shows: a node the size of the window, placed by its origin.
// A game scene is a Scene holding one layer (the layer is where the game's code lives).
//
//   Scene* Duck_Bath::scene() {
//     Scene* s = Scene::create();
//     if (auto* layer = Duck_Bath::create()) s->addChild(layer); else return nullptr;
//     return s;
//   }
#include "stage/core/SceneRoot.h"
#include "stage/scene/Node.h"

namespace stage {

class Layer;

class Scene : public Node, public SceneRoot {
 public:
  static Scene* create();
  bool init() override;
  // The first child that is a Layer (what `expect-scene` names), or null.
  Layer* mainLayer() const;

  // What the director runs (SceneRoot): the node's own calls.
  Scene* asScene() override { return this; }
  void retain() override { Node::retain(); }
  void release() override { Node::release(); }
  bool isRunning() const override { return Node::isRunning(); }
  void onEnter() override { Node::onEnter(); }
  void onExit() override { Node::onExit(); }
  void cleanup() override { Node::cleanup(); }
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override {
    Node::visit(renderer, parentToWorld);
  }
};

}  // namespace stage
