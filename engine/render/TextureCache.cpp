#include "render/TextureCache.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "render/Image.h"

namespace stage {

TextureCache& TextureCache::instance() {
  static TextureCache* c = new TextureCache();
  return *c;
}

TexturePtr TextureCache::makePlaceholder(const std::string& name) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(kPlaceholderSize) * kPlaceholderSize * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = 255;
    px[i + 1] = 0;
    px[i + 2] = 255;
    px[i + 3] = 255;
  }
  auto t = std::make_shared<Texture2D>(kPlaceholderSize, kPlaceholderSize, std::move(px), name);
  t->markPlaceholder();
  return t;
}

TexturePtr TextureCache::addImage(const std::string& fileName) {
  if (auto it = textures_.find(fileName); it != textures_.end()) return it->second;
  const std::string path = FileUtils::instance().fullPathForFilename(fileName);
  Image image;
  std::string error;
  TexturePtr texture;
  if (image.loadPng(path, &error)) {
    texture = std::make_shared<Texture2D>(image.width(), image.height(), std::move(image.pixels()), fileName);
  } else {
    log("texture: cannot load %s: %s", fileName.c_str(), error.c_str());
    texture = makePlaceholder(fileName);
    ++placeholders_;
  }
  textures_[fileName] = texture;
  return texture;
}

TexturePtr TextureCache::addImage(const Image& image, const std::string& key) {
  if (image.empty()) {
    log("texture: no pixels for %s", key.c_str());
    ++placeholders_;
    auto t = makePlaceholder(key);
    textures_[key] = t;
    return t;
  }
  auto t = std::make_shared<Texture2D>(image.width(), image.height(), image.pixels(), key);
  textures_[key] = t;
  return t;
}

TexturePtr TextureCache::textureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeUnusedTextures() {
  std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace stage
