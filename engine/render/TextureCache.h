#pragma once
// Textures by file name, loaded once. A missing or undecodable picture logs an error naming the file
// ("texture: cannot load NAME: reason") and yields a 64 x 64 magenta placeholder (never null); each
// one handed out is counted, so tests can assert that a scene set up without missing pictures.
// The cache shares ownership with sprites, animation frames, particles and render targets:
// `removeUnusedTextures` drops exactly the textures nobody but the cache holds.
//
// The textures nobody but the cache holds are kept up to a byte budget (ZUMIKO_TEXTURE_BUDGET_MB, a
// build setting the environment overrides), the most recently used first; past it the least recently
// used go. A texture counts as used when it is asked for and whenever a trim finds it held elsewhere.
// A texture in use is never dropped, so the cache holds at most the budget plus what is in use.
// Trims run after each new picture and once a frame (the director), when scenes have let go; while a
// scene is built, the pictures decoded for it ahead are kept until it has asked for them.
//
//   TexturePtr t = TextureCache::instance().addImage("Water_Drop1_animation.png");
//   TextureCache::instance().addImage(image, "photo");        // under a key of your choice
//   TextureCache::instance().removeUnusedTextures();
//
// A scene's pictures are decoded in parallel: while a scene is built inside a SceneScope, the cache
// remembers the pictures it asks for under the scene's key; the next build under that key first
// decodes the ones not cached on worker threads (`addImages`), so a cold switch into a scene seen
// before costs a fraction of the serial decode. Decoding only: the renderer still uploads each
// texture on the frame thread at its first draw.
//
//   { TextureCache::SceneScope scope("Tiger_Dressup"); layer = create<Tiger_Dressup>(); }
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "stage/render/Texture2D.h"

namespace stage {

class Image;

class TextureCache {
 public:
  static constexpr int kPlaceholderSize = 64;
  static TextureCache& instance();

  TexturePtr addImage(const std::string& fileName);  // resolved through FileUtils
  TexturePtr addImage(const Image& image, const std::string& key);
  TexturePtr addImage(Image&& image, const std::string& key);  // takes the pixels, no copy
  // The named pictures not cached yet, decoded several at once on worker threads and cached on the
  // calling thread; failures become placeholders, logged and counted as addImage does.
  void addImages(const std::vector<std::string>& fileNames);
  TexturePtr textureForKey(const std::string& key) const;  // null when absent
  void removeTextureForKey(const std::string& key);
  void removeUnusedTextures();
  void removeAllTextures();
  std::size_t count() const { return textures_.size(); }

  // Bytes of every cached texture's pixels, and the most they came to since the last reset.
  std::size_t bytes() const { return bytes_; }
  std::size_t peakBytes() const { return peakBytes_; }
  void resetPeakBytes() { peakBytes_ = bytes_; }
  // Bytes of the cached textures held elsewhere too (what the budget cannot drop).
  std::size_t bytesInUse() const;
  std::size_t budgetBytes() const { return budget_; }
  void setBudgetBytes(std::size_t bytes);
  // The build's budget, or the environment's when ZUMIKO_TEXTURE_BUDGET_MB holds a number.
  static std::size_t defaultBudgetBytes();
  // Drops the least recently used unheld textures until those left fit the budget.
  void trim();

  // Placeholders handed out since the last reset (each failed addImage counts once).
  std::size_t placeholderCount() const { return placeholders_; }
  void resetPlaceholderCount() { placeholders_ = 0; }
  static TexturePtr makePlaceholder(const std::string& name);

  // Records the pictures asked for while it lives under key (the innermost scope records); on
  // entry, decodes in parallel those that key asked for last time and that are not cached.
  class SceneScope {
   public:
    explicit SceneScope(std::string key);
    ~SceneScope();
    SceneScope(const SceneScope&) = delete;
    SceneScope& operator=(const SceneScope&) = delete;
  };
  // Off: scopes only record, every picture is decoded when first asked for (benchmarks compare).
  void setParallelDecode(bool on) { parallel_ = on; }
  bool parallelDecode() const { return parallel_; }
  // The pictures remembered for a scene key (empty when none).
  std::vector<std::string> scenePictures(const std::string& key) const;
  // Forgets the remembered pictures of every scene (a test's reset).
  void forgetScenes() { scenes_.clear(); }

 private:
  struct Recording {
    std::string key;
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
  };
  struct Entry {
    TexturePtr texture;
    std::uint64_t lastUse = 0;
  };
  void note(const std::string& fileName);
  TexturePtr& store(const std::string& key, TexturePtr texture);  // replaces, counts the bytes
  void erase(std::map<std::string, Entry>::iterator it);

  std::map<std::string, Entry> textures_;
  std::uint64_t clock_ = 0;  // ticks at every use
  std::size_t bytes_ = 0, peakBytes_ = 0;
  std::size_t budget_ = defaultBudgetBytes();
  std::uint64_t sceneStart_ = 0;  // while a scene is built, what it decoded from here on is kept
  std::size_t placeholders_ = 0;
  bool parallel_ = true;
  std::map<std::string, std::vector<std::string>> scenes_;
  std::vector<Recording> recording_;  // a stack: scopes nest
};

}  // namespace stage
