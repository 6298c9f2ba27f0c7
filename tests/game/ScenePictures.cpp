/*
 * Flattens a scene tree into a list of its drawn sprites once, at construction, then answers
 * questions about covering and hit points pixel by pixel. The list is in draw order, so whatever
 * stands later in it lies on top. The transforms and boxes are a snapshot: after nodes move, a new
 * object is needed. The sprites themselves are only pointed at and are read again in each query,
 * so they must outlive this object.
 */
#include "ScenePictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stage/scene/MenuItem.h"

using stage::AffineTransform;
using stage::Vec2;

ScenePictures::ScenePictures(stage::Node* root, std::string assetsDir) : assetsDir_(std::move(assetsDir)) {
  walk(root, AffineTransform::identity(), false);
}

// The renderer's order: children below z 0, the node itself, then the others.
void ScenePictures::walk(stage::Node* node, const AffineTransform& parentToWorld, bool underItem) {
  // An invisible node takes its whole subtree with it. Zero opacity, tested further down, leaves
  // out only the sprite itself and still walks its children.
  if (!node->isVisible()) return;
  const AffineTransform world = node->nodeToParentTransform().concat(parentToWorld);
  underItem = underItem || dynamic_cast<stage::MenuItem*>(node) != nullptr;
  const auto& children = node->children();
  std::size_t i = 0;
  // Relies on the children being sorted by z: the loop stops at the first one that is not
  // negative, and the second loop goes on from the same index.
  for (; i < children.size() && children[i]->zOrder() < 0; ++i) walk(children[i], world, underItem);
  auto* sprite = dynamic_cast<stage::Sprite*>(node);
  if (sprite && sprite->texture() && sprite->opacity() > 0) {
    const stage::Size size = sprite->contentSize();
    shown_.push_back({sprite, world, world.apply(stage::Rect(0, 0, size.width, size.height)), underItem});
  }
  for (; i < children.size(); ++i) walk(children[i], world, underItem);
}

// Decodes each picture once per texture name. The returned reference stays valid while the cache
// grows, because a std::map does not move its elements.
const stage::Image& ScenePictures::image(const stage::Sprite* sprite) {
  const std::string& name = sprite->texture()->name();
  auto it = images_.find(name);
  if (it == images_.end()) {
    stage::Image picture;
    picture.loadPng(assetsDir_ + "/" + name);
    it = images_.emplace(name, std::move(picture)).first;
  }
  return it->second;
}

bool ScenePictures::opaqueIn(const Shown& s, Vec2 world) {
  // A cheap rejection before the inverse transform. The box of a rotated sprite is larger than the
  // sprite, so the local bounds are still tested below.
  if (!s.worldBox.containsPoint(world)) return false;
  const Vec2 local = s.toWorld.inverse().apply(world);
  const stage::Size size = s.sprite->contentSize();
  if (local.x < 0 || local.y < 0 || local.x >= size.width || local.y >= size.height) return false;
  const stage::Rect& rect = s.sprite->textureRect();
  const float lx = s.sprite->isFlipX() ? size.width - local.x : local.x;
  // For an unflipped sprite 50 high whose texture rect starts at row 10 and is 50 high, local y
  // 49.5 gives ly 0.5 and so picture row 10, the top one.
  const float ly = s.sprite->isFlipY() ? local.y : size.height - local.y;  // picture rows run top down
  const stage::Image& picture = image(s.sprite);
  const int px = static_cast<int>(rect.minX() + lx * rect.size.width / size.width);
  const int py = static_cast<int>(rect.minY() + ly * rect.size.height / size.height);
  if (picture.empty() || px < 0 || py < 0 || px >= picture.width() || py >= picture.height()) return false;
  // Four bytes a pixel with alpha last: in a picture 10 wide, pixel (3, 2) has its alpha at (2 *
  // 10 + 3) * 4 + 3 = 95.
  return picture.pixels()[(static_cast<std::size_t>(py) * static_cast<std::size_t>(picture.width()) +
                           static_cast<std::size_t>(px)) *
                              4 +
                          3] >= kOpaque;
}

const ScenePictures::Shown* ScenePictures::find(const stage::Sprite* sprite) const {
  for (const Shown& s : shown_)
    if (s.sprite == sprite) return &s;
  return nullptr;
}

double ScenePictures::coveredShare(const stage::Sprite* sprite) {
  const Shown* self = find(sprite);
  if (!self) return 1;  // not drawn at all
  const std::size_t from = static_cast<std::size_t>(self - shown_.data()) + 1;
  std::vector<const Shown*> above;
  for (std::size_t i = from; i < shown_.size(); ++i)
    if (shown_[i].worldBox.intersectsRect(self->worldBox)) above.push_back(&shown_[i]);
  const stage::Size size = sprite->contentSize();
  int opaque = 0, covered = 0;
  // Samples the centre of each content unit, so a width of 4 is tested at 0.5, 1.5, 2.5 and 3.5,
  // whatever the sprite's scale on screen.
  for (float y = 0.5f; y < size.height; y += 1)
    for (float x = 0.5f; x < size.width; x += 1) {
      const Vec2 world = self->toWorld.apply({x, y});
      if (!opaqueIn(*self, world)) continue;
      ++opaque;
      covered += std::any_of(above.begin(), above.end(), [&](const Shown* s) { return opaqueIn(*s, world); });
    }
  // A sprite without one opaque sample counts as fully covered, like one that is not drawn; this
  // also avoids a division by zero.
  return opaque ? static_cast<double>(covered) / opaque : 1;
}

bool ScenePictures::opaqueAt(Vec2 world, const std::vector<const stage::Sprite*>& sprites) {
  // Sprites that are not in the list are skipped. Pictures lying over the sprite play no part
  // here, so a hidden opaque pixel still counts.
  for (const stage::Sprite* sprite : sprites) {
    const Shown* s = find(sprite);
    if (s && opaqueIn(*s, world)) return true;
  }
  return false;
}
