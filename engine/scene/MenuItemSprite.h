#pragma once
// A menu item showing one of its images: the normal one, the selected one while highlighted, the
// disabled one (if any) while disabled. The images are children placed at the item's origin; the
// item's content size follows the normal image. Setting a new image replaces that child. Colour
// and opacity pass to the images.
//
//   auto* item = MenuItemSprite::create(Sprite::create("on.png"), Sprite::create("on.png"),
//                                       [](MenuItem*) { ... });
//   item->setNormalImage(Sprite::create("off.png"));   // the sound switch
#include "stage/scene/MenuItem.h"

namespace stage {

class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = {});
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
  bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

  Node* normalImage() const { return normal_; }
  Node* selectedImage() const { return selectedImage_; }
  Node* disabledImage() const { return disabled_; }
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  void setColor(const Color3B& c) override;
  void setOpacity(std::uint8_t o) override;

 private:
  void replaceImage(Node*& slot, Node* image, int z);
  void updateImagesVisibility();
  Node* normal_ = nullptr;
  Node* selectedImage_ = nullptr;
  Node* disabled_ = nullptr;
};

}  // namespace stage
