/*
 * Holds up to three image children and shows the one that fits the item's enabled and selected
 * flags. Image changes go through replaceImage, which swaps the child and then refreshes
 * visibility; state changes set the base flag first and then refresh, because the refresh reads
 * those flags.
 */
#include "stage/scene/MenuItemSprite.h"

#include "stage/base/Log.h"

namespace stage {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
  auto* item = new MenuItemSprite();
  if (!item->initWithImages(normal, selected, disabled, std::move(callback))) {
    item->release();
    return nullptr;
  }
  item->autorelease();
  return item;
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
  if (!init()) return false;
  setCallback(std::move(callback));
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

// Null empties the slot. The same image again returns early, as it already has this item as parent
// and would trip the assert below.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z) {
  if (slot == image) return;
  // A node can show in one place only (one sprite given as two images, or a child elsewhere): the
  // slot keeps what it had rather than point at a node it does not own.
  STAGE_ASSERT(!image || !image->parent(), "menu item image already has a parent");
  if (image && image->parent()) return;
  if (image) {
    addChild(image, z);
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    // A new image takes on the item's present colour and opacity, since the setters reach only
    // images already in a slot.
    image->setColor(color());
    image->setOpacity(opacity());
  }
  if (slot) removeChild(slot, true);
  slot = image;
  updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image, 0);
  // If the new image was refused, this reads the one kept; with no normal image the item keeps its
  // last size, and so its hit area.
  if (normal_) setContentSize(normal_->contentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image, 0); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image, 0); }

void MenuItemSprite::updateImagesVisibility() {
  // Disabled wins over selected, and a missing image falls back to the normal one: an item
  // disabled while highlighted, with no disabled image, shows normal.
  const bool showDisabled = !isEnabled() && disabled_;
  const bool showSelected = isEnabled() && isSelected() && selectedImage_;
  if (normal_) normal_->setVisible(!showDisabled && !showSelected);
  if (selectedImage_) selectedImage_->setVisible(showSelected);
  if (disabled_) disabled_->setVisible(showDisabled);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void MenuItemSprite::setColor(const Color3B& c) {
  MenuItem::setColor(c);
  for (Node* n : {normal_, selectedImage_, disabled_})
    if (n) n->setColor(c);
}

void MenuItemSprite::setOpacity(std::uint8_t o) {
  MenuItem::setOpacity(o);
  for (Node* n : {normal_, selectedImage_, disabled_})
    if (n) n->setOpacity(o);
}

}  // namespace stage
