#pragma once
// A menu item made from picture file names (normal, selected, optional disabled): a MenuItemSprite
// whose images are sprites loaded through the texture cache.
//
//   auto* home = MenuItemPicture::create("home.png", "home.png", [this](MenuItem*) { goHome(); });
//   auto* menu = Menu::create({home});
//   menu->setPosition(60, 960);
#include <string>

#include "stage/scene/MenuItemSprite.h"

namespace stage {

class MenuItemPicture : public MenuItemSprite {
 public:
  static MenuItemPicture* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback = {});
  static MenuItemPicture* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Callback callback);
  // Replace the pictures by file name.
  void setNormalPicture(const std::string& fileName);
  void setSelectedPicture(const std::string& fileName);
};

}  // namespace stage
