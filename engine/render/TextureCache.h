#pragma once
// Textures by file name, loaded once. A missing or undecodable picture logs an error naming the file
// ("texture: cannot load NAME: reason") and yields a 64 x 64 magenta placeholder (never null); each
// one handed out is counted, so tests can assert that a scene set up without missing pictures.
// The cache shares ownership with sprites, animation frames, particles and render targets:
// `removeUnusedTextures` drops exactly the textures nobody but the cache holds.
//
//   TexturePtr t = TextureCache::instance().addImage("Water_Drop1_animation.png");
//   TextureCache::instance().addImage(image, "photo");        // under a key of your choice
//   TextureCache::instance().removeUnusedTextures();
#include <cstddef>
#include <map>
#include <string>

#include "render/Texture2D.h"

namespace stage {

class Image;

class TextureCache {
 public:
  static constexpr int kPlaceholderSize = 64;
  static TextureCache& instance();

  TexturePtr addImage(const std::string& fileName);  // resolved through FileUtils
  TexturePtr addImage(const Image& image, const std::string& key);
  TexturePtr textureForKey(const std::string& key) const;  // null when absent
  void removeTextureForKey(const std::string& key);
  void removeUnusedTextures();
  void removeAllTextures();
  std::size_t count() const { return textures_.size(); }

  // Placeholders handed out since the last reset (each failed addImage counts once).
  std::size_t placeholderCount() const { return placeholders_; }
  void resetPlaceholderCount() { placeholders_ = 0; }
  static TexturePtr makePlaceholder(const std::string& name);

 private:
  std::map<std::string, TexturePtr> textures_;
  std::size_t placeholders_ = 0;
};

}  // namespace stage
