// The texture cache's parallel decode: many pictures at once give the same textures as one by one,
// failures become counted placeholders, and a scene scope remembers what its scene asked for so the
// next build under that key finds the pictures already decoded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StageTest.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"

namespace {

using stage::TextureCache;

class TextureCacheScenesTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    dir_ = writableDir() + "pictures/";
    std::filesystem::create_directories(dir_);
    for (int i = 0; i < 24; ++i) {
      const int w = 3 + i, h = 2 + i % 5;
      std::vector<std::uint8_t> rgba(stage::Image::rgbaBytes(w, h));
      for (std::size_t k = 0; k < rgba.size(); ++k)
        rgba[k] = static_cast<std::uint8_t>(k * 7 + static_cast<std::size_t>(i));
      ASSERT_TRUE(stage::Image::savePngRgb(dir_ + name(i), w, h, rgba));
    }
    std::ofstream(dir_ + "broken.png") << "not a png";
    stage::FileUtils::instance().setAssetsDirectory(dir_);
  }
  static std::string name(int i) { return "p" + std::to_string(i) + ".png"; }
  std::vector<std::string> names(int n) const {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(name(i));
    return v;
  }
  std::string dir_;
};

TEST_F(TextureCacheScenesTest, ManyAtOnceMatchOneByOne) {
  auto& cache = TextureCache::instance();
  std::vector<stage::TexturePtr> serial;
  for (const std::string& n : names(24)) serial.push_back(cache.addImage(n));
  cache.removeAllTextures();
  std::vector<std::string> asked = names(24);
  asked.push_back("p3.png");  // twice in one list: decoded once
  cache.addImages(asked);
  EXPECT_EQ(cache.count(), 24u);
  for (int i = 0; i < 24; ++i) {
    stage::TexturePtr t = cache.textureForKey(name(i));
    ASSERT_NE(t, nullptr);
    const stage::TexturePtr& want = serial[static_cast<std::size_t>(i)];
    EXPECT_EQ(t->width(), want->width());
    EXPECT_EQ(t->height(), want->height());
    EXPECT_EQ(t->pixels(), want->pixels());
    EXPECT_EQ(cache.addImage(name(i)), t);  // a later ask is a cache hit
  }
}

TEST_F(TextureCacheScenesTest, FailuresBecomeCountedPlaceholders) {
  auto& cache = TextureCache::instance();
  cache.addImages({"p0.png", "broken.png", "missing.png"});
  EXPECT_EQ(cache.placeholderCount(), 2u);
  EXPECT_TRUE(cache.textureForKey("broken.png")->isPlaceholder());
  EXPECT_TRUE(cache.textureForKey("missing.png")->isPlaceholder());
  EXPECT_FALSE(cache.textureForKey("p0.png")->isPlaceholder());
  EXPECT_TRUE(logged("texture: cannot load broken.png"));
  EXPECT_TRUE(logged("texture: cannot load missing.png"));
}

TEST_F(TextureCacheScenesTest, AScopeRemembersItsScenePicturesForTheNextBuild) {
  auto& cache = TextureCache::instance();
  {
    TextureCache::SceneScope scope("menu");
    cache.addImage("p1.png");
    cache.addImage("p2.png");
    {
      TextureCache::SceneScope inner("button");  // nested: records its own, not the menu's
      cache.addImage("p5.png");
    }
    cache.addImage("p1.png");  // asked again: remembered once
    cache.addImage("broken.png");
  }
  EXPECT_EQ(cache.scenePictures("menu"), (std::vector<std::string>{"p1.png", "p2.png", "broken.png"}));
  EXPECT_EQ(cache.scenePictures("button"), std::vector<std::string>{"p5.png"});

  cache.removeAllTextures();  // a cold switch: nothing cached, the lists kept
  {
    TextureCache::SceneScope scope("menu");
    EXPECT_NE(cache.textureForKey("p1.png"), nullptr);  // decoded before the scene asks
    EXPECT_NE(cache.textureForKey("p2.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("p5.png"), nullptr);
  }
  cache.removeAllTextures();
  cache.setParallelDecode(false);
  {
    TextureCache::SceneScope scope("menu");
    EXPECT_EQ(cache.textureForKey("p1.png"), nullptr);  // serial: only what is asked for
  }
  cache.setParallelDecode(true);
}

}  // namespace
