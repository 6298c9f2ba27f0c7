/*
 * Builds picture items by turning file names into sprites and handing them to the MenuItemSprite
 * set-up and image setters.
 */
#include "stage/scene/MenuItemPicture.h"

#include "stage/scene/Sprite.h"

namespace stage {

MenuItemPicture* MenuItemPicture::create(const std::string& normalFile, const std::string& selectedFile,
                                         Callback callback) {
  return create(normalFile, selectedFile, std::string(), std::move(callback));
}

MenuItemPicture* MenuItemPicture::create(const std::string& normalFile, const std::string& selectedFile,
                                         const std::string& disabledFile, Callback callback) {
  auto* item = new MenuItemPicture();
  // An empty name gives no disabled image, so the item goes on showing its normal picture while
  // disabled.
  Node* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
  // On failure the reference from `new` is dropped here; on success autorelease takes it over.
  if (!item->initWithImages(Sprite::create(normalFile), Sprite::create(selectedFile), disabled, std::move(callback))) {
    item->release();
    return nullptr;
  }
  item->autorelease();
  return item;
}

void MenuItemPicture::setNormalPicture(const std::string& fileName) { setNormalImage(Sprite::create(fileName)); }

void MenuItemPicture::setSelectedPicture(const std::string& fileName) { setSelectedImage(Sprite::create(fileName)); }

}  // namespace stage
