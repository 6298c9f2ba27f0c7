/*
 * Keeps textures by key, counts their bytes and drops idle ones beyond a budget. Lookups and
 * stores stamp an entry from clock_, and trim uses those stamps to drop the oldest idle entries
 * first. A texture is idle when its use_count is 1, the map's own reference. SceneScope ties in by
 * recording the file names asked for, decoding them ahead at the next build under that key, and
 * shielding them from trim while a scope is open. Only the decoding runs on worker threads; the
 * map and counters are touched on the calling thread.
 */
#include "stage/render/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "stage/base/FreedMemory.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"

namespace stage {

TextureCache& TextureCache::instance() {
  // Created on first use and never deleted, so program exit does not destroy the cache.
  static TextureCache* c = [] {
    keepLargeBlocksApart();  // pictures, and the driver's copies of them, come and go with scenes
    return new TextureCache();
  }();
  return *c;
}

TexturePtr TextureCache::makePlaceholder(const std::string& name) {
  auto px = Texture2D::missingPicturePixels(kPlaceholderSize, kPlaceholderSize);
  auto t = std::make_shared<Texture2D>(kPlaceholderSize, kPlaceholderSize, std::move(px), name);
  t->markPlaceholder();
  return t;
}

std::size_t TextureCache::defaultBudgetBytes() {
  constexpr std::size_t kMiB = 1024 * 1024;
  std::size_t mib = ZUMIKO_DEFAULT_TEXTURE_BUDGET_MB;
  if (const char* env = std::getenv("ZUMIKO_TEXTURE_BUDGET_MB"); env != nullptr && *env != '\0') {
    char* end = nullptr;
    const unsigned long long v = std::strtoull(env, &end, 10);
    // The whole text must be a number: "512" gives 536870912 bytes, "512MB" is ignored. The minus
    // test is needed because strtoull accepts a sign and wraps the value. 0 is valid and keeps no
    // idle textures.
    if (*end == '\0' && *env != '-' && v <= (std::size_t{1} << 20))
      mib = static_cast<std::size_t>(v);
    else
      log("texture: ignoring ZUMIKO_TEXTURE_BUDGET_MB=%s (not a number of MiB)", env);
  }
  return mib * kMiB;
}

void TextureCache::setBudgetBytes(std::size_t bytes) {
  budget_ = bytes;
  trim();
}

TexturePtr& TextureCache::store(const std::string& key, TexturePtr texture) {
  Entry& e = textures_[key];
  // A replaced texture's bytes leave the sum first. bytes() is fixed at construction, so what is
  // added here equals what erase subtracts later, even if the pixels were released in between.
  if (e.texture) bytes_ -= e.texture->bytes();
  e.texture = std::move(texture);
  e.lastUse = ++clock_;
  bytes_ += e.texture->bytes();
  peakBytes_ = std::max(peakBytes_, bytes_);
  return e.texture;
}

void TextureCache::erase(std::map<std::string, Entry>::iterator it) {
  bytes_ -= it->second.texture->bytes();
  textures_.erase(it);
}

std::size_t TextureCache::bytesInUse() const {
  std::size_t n = 0;
  for (const auto& [key, e] : textures_)
    if (e.texture.use_count() > 1) n += e.texture->bytes();
  return n;
}

void TextureCache::trim() {
  // What is held elsewhere is in use now; the rest waits, newest first, while it fits.
  std::vector<std::map<std::string, Entry>::iterator> idle;
  std::size_t idleBytes = 0;
  const std::uint64_t now = ++clock_;
  // While a scope is open, idle entries stamped at or after sceneStart_ are neither dropped nor
  // counted against the budget.
  const bool building = !recording_.empty();
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second.texture.use_count() > 1) {
      it->second.lastUse = now;
    } else if (!building || it->second.lastUse < sceneStart_) {
      idle.push_back(it);
      idleBytes += it->second.texture->bytes();
    }
  }
  if (idleBytes <= budget_) return;
  std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
  // Oldest first, until the rest fits: with a budget of 100 and idle sizes 60, 30, 40 from oldest
  // to newest, dropping the 60 leaves 70 and stops. Erasing from a map keeps the other saved
  // iterators valid.
  for (auto it : idle) {
    if (idleBytes <= budget_) break;
    idleBytes -= it->second.texture->bytes();
    erase(it);
  }
}

void TextureCache::note(const std::string& fileName) {
  if (recording_.empty()) return;
  Recording& r = recording_.back();
  // The set removes repeats while the vector keeps the order of first request.
  if (r.seen.insert(fileName).second) r.names.push_back(fileName);
}

TexturePtr TextureCache::addImage(const std::string& fileName) {
  // Noted before the lookup, so pictures already cached also enter the scene's list and are
  // decoded ahead if they have been dropped by the next build.
  note(fileName);
  if (auto it = textures_.find(fileName); it != textures_.end()) {
    it->second.lastUse = ++clock_;
    return it->second.texture;
  }
  const std::string path = FileUtils::instance().fullPathForFilename(fileName);
  Image image;
  std::string error;
  TexturePtr texture;
  if (image.loadPng(path, &error)) {
    texture = std::make_shared<Texture2D>(image.width(), image.height(), std::move(image.pixels()), fileName);
    texture->setSourceFile(path);
  } else {
    log("texture: cannot load %s: %s", fileName.c_str(), error.c_str());
    texture = makePlaceholder(fileName);
    ++placeholders_;
  }
  // A placeholder is stored like a picture, so a failed file is not tried again while its entry
  // lasts. The local reference makes use_count 2 during the trim, so the new texture survives even
  // a budget of 0.
  store(fileName, texture);
  trim();
  return texture;
}

TexturePtr TextureCache::addImage(const Image& image, const std::string& key) { return addImage(Image(image), key); }

TexturePtr TextureCache::addImage(Image&& image, const std::string& key) {
  TexturePtr t;
  if (image.empty()) {
    log("texture: no pixels for %s", key.c_str());
    ++placeholders_;
    t = makePlaceholder(key);
  } else {
    // No source file is set, so releasePixels keeps these pixels: they could not be decoded again.
    t = std::make_shared<Texture2D>(image.width(), image.height(), std::move(image.pixels()), key);
  }
  store(key, t);
  trim();
  return t;
}

void TextureCache::addImages(const std::vector<std::string>& fileNames) {
  struct Job {
    std::string name, path, error;
    Image image;
    bool ok = false;
  };
  std::vector<Job> jobs;
  std::unordered_set<std::string> queued;
  for (const std::string& name : fileNames)
    if (!textures_.count(name) && queued.insert(name).second)
      jobs.push_back({name, FileUtils::instance().fullPathForFilename(name), {}, {}, false});
  if (jobs.empty()) return;
  // Each worker takes the next picture until none is left; the decoder keeps no shared state.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();)
      jobs[i].ok = jobs[i].image.loadPng(jobs[i].path, &jobs[i].error);
  };
  const std::size_t workers =
      std::min<std::size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
  std::vector<std::thread> pool;
  for (std::size_t w = 1; w < workers; ++w) pool.emplace_back(work);
  work();
  // All workers must finish before the results are read and stored.
  for (std::thread& t : pool) t.join();
  // Not trimmed here: nothing holds these yet, the scene about to be built asks for them next.
  for (Job& j : jobs) {
    if (j.ok) {
      auto texture =
          std::make_shared<Texture2D>(j.image.width(), j.image.height(), std::move(j.image.pixels()), j.name);
      texture->setSourceFile(j.path);
      store(j.name, std::move(texture));
    } else {
      log("texture: cannot load %s: %s", j.name.c_str(), j.error.c_str());
      store(j.name, makePlaceholder(j.name));
      ++placeholders_;
    }
  }
}

TextureCache::SceneScope::SceneScope(std::string key) {
  TextureCache& cache = instance();
  // Only the outermost scope sets the mark. With clock_ at 40 the mark is 41, the stamp of the
  // next store, so the pictures decoded ahead are shielded from the first one on.
  if (cache.recording_.empty()) cache.sceneStart_ = cache.clock_ + 1;
  if (cache.parallel_) {
    auto it = cache.scenes_.find(key);
    if (it != cache.scenes_.end()) cache.addImages(it->second);
  }
  cache.recording_.push_back({std::move(key), {}, {}});
}

TextureCache::SceneScope::~SceneScope() {
  TextureCache& cache = instance();
  Recording r = std::move(cache.recording_.back());
  cache.recording_.pop_back();
  // Scopes must close in reverse order of opening, since the last recording is taken. The new list
  // replaces the old one, so pictures no longer asked for are forgotten.
  cache.scenes_[r.key] = std::move(r.names);
}

std::vector<std::string> TextureCache::scenePictures(const std::string& key) const {
  auto it = scenes_.find(key);
  return it == scenes_.end() ? std::vector<std::string>{} : it->second;
}

TexturePtr TextureCache::textureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.texture;
}

void TextureCache::removeTextureForKey(const std::string& key) {
  // Other holders keep their texture; a later addImage of this key makes a separate one.
  if (auto it = textures_.find(key); it != textures_.end()) erase(it);
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // The next position is taken first, because erase invalidates it. Open scopes are not
    // considered here: pictures decoded ahead but not yet asked for go too.
    auto next = std::next(it);
    if (it->second.texture.use_count() == 1) erase(it);
    it = next;
  }
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  // The peak and the remembered scene lists stay as they are.
  bytes_ = 0;
}

}  // namespace stage
