#pragma once
// The pictures of the running scene as the renderer draws them: every visible sprite in draw order with
// its transform to the screen, and the built picture's pixels, so a test can ask what covers what.
//
//   ScenePictures shown(scene, assetsDir());
//   shown.coveredShare(buttonSprite);         // 0.02: 2 % of the button's opaque pixels lie under later pictures
//   shown.opaqueAt({400, 300}, {face, body});  // the point falls on an opaque pixel of one of them
#include <map>
#include <string>
#include <vector>

#include "stage/base/AffineTransform.h"
#include "stage/base/Rect.h"
#include "stage/render/Image.h"
#include "stage/scene/Node.h"
#include "stage/scene/Sprite.h"

class ScenePictures {
 public:
  static constexpr int kOpaque = 128;  // alpha from which a pixel counts as drawn

  ScenePictures(stage::Node* root, std::string assetsDir);

  struct Shown {
    const stage::Sprite* sprite = nullptr;
    stage::AffineTransform toWorld;
    stage::Rect worldBox;
    bool isButton = false;  // an image of a menu item
  };
  const std::vector<Shown>& shown() const { return shown_; }

  // The share of the sprite's opaque pixels that a picture drawn after it covers with an opaque pixel.
  double coveredShare(const stage::Sprite* sprite);
  // Whether the screen point lies on an opaque pixel of one of the sprites, as placed.
  bool opaqueAt(stage::Vec2 world, const std::vector<const stage::Sprite*>& sprites);

 private:
  void walk(stage::Node* node, const stage::AffineTransform& parentToWorld, bool underItem);
  const stage::Image& image(const stage::Sprite* sprite);
  bool opaqueIn(const Shown& s, stage::Vec2 world);
  const Shown* find(const stage::Sprite* sprite) const;

  std::string assetsDir_;
  std::vector<Shown> shown_;
  std::map<std::string, stage::Image> images_;
};
