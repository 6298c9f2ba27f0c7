// The texture cache's byte budget: pictures nobody but the cache holds are kept, most recently used
// first, up to the budget; held pictures never go; the budget comes from the environment when set.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "StageTest.h"

using namespace stage;

namespace {

// The steps drive the shared cache through add and ask, and a picture counts as held for as long
// as the map keeps its pointer. What the cache still has is read back by key through kept.
class TextureBudgetTest : public StageTest {
 protected:
  // The cache is a singleton, so a budget set by a case would outlast the test. It is put back
  // before the base class tears down.
  void TearDown() override {
    TextureCache::instance().setBudgetBytes(TextureCache::defaultBudgetBytes());
    StageTest::TearDown();
  }

 public:  // the cases' steps call these
  void frame() { frames(1); }
  // A picture of `bytes` bytes (a multiple of 4) under key, held by the test when `hold`.
  void add(const std::string& key, int bytes, bool hold = false) {
    // One row of RGBA pixels makes the size exact: 100 bytes is a 25 x 1 picture. Other sizes must
    // also divide by 4, or the width rounds down and no longer fits the buffer.
    TexturePtr t = TextureCache::instance().addImage(
        Image(bytes / 4, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(bytes), 255)), key);
    if (hold) held[key] = t;
  }
  void ask(const std::string& key) {
    auto& cache = TextureCache::instance();
    // The keys name no files, so a lookup that misses would send addImage to the disk. The
    // assertion leaves this function before that can happen.
    ASSERT_NE(cache.textureForKey(key), nullptr) << key;
    cache.addImage(key);  // a cache hit: no file is read
  }
  std::set<std::string> kept() const {
    std::set<std::string> out;
    // Just these four keys are looked up, so a new case has to use them for its pictures to be
    // seen.
    for (const char* k : {"a", "b", "c", "d"})
      if (TextureCache::instance().textureForKey(k)) out.insert(k);
    return out;
  }
  std::map<std::string, TexturePtr> held;
};

TEST_F(TextureBudgetTest, UnheldPicturesPastTheBudgetGoLeastRecentlyUsedFirst) {
  struct Case {
    const char* name;
    std::size_t budget;
    std::function<void(TextureBudgetTest&)> steps;
    std::set<std::string> kept;
  };
  const Case cases[] = {
      {"within the budget all stay",
       300,
       [](auto& t) { t.add("a", 100), t.add("b", 100), t.add("c", 100); },
       {"a", "b", "c"}},
      {"past it the oldest goes", 250, [](auto& t) { t.add("a", 100), t.add("b", 100), t.add("c", 100); }, {"b", "c"}},
      {"asking again makes a picture recent",
       250,
       [](auto& t) { t.add("a", 100), t.add("b", 100), t.ask("a"), t.add("c", 100); },
       {"a", "c"}},
      {"held pictures stay past the budget and do not count against it",
       100,
       [](auto& t) { t.add("a", 400, true), t.add("b", 100), t.add("c", 40, true); },
       {"a", "b", "c"}},
      {"an unheld one past the budget goes even when newer than a held one",
       100,
       [](auto& t) { t.add("a", 400, true), t.add("b", 100), t.add("c", 100); },
       {"a", "c"}},
      {"a picture let go counts as used when last seen held",
       200,
       [](auto& t) {
         // All three take 300 bytes against a budget of 200, so one has to go. The release makes
         // "a" more recent than its place in the adding order, which leaves "b" as the oldest.
         t.add("a", 100, true), t.add("b", 100), t.add("c", 100);
         t.held.clear();
       },
       {"a", "c"}},
      {"a budget of 0 keeps only what is held",
       0,
       [](auto& t) {
         t.add("a", 100, true), t.add("b", 100, true);
         t.held.erase("b");
       },
       {"a"}},
      {"a smaller budget trims",
       300,
       [](auto& t) {
         t.add("a", 100), t.add("b", 100), t.add("c", 100);
         // The three pictures fitted in 300 bytes; 100 leaves room for one, the newest.
         TextureCache::instance().setBudgetBytes(100);
       },
       {"c"}},
      {"dropping the unused ignores the budget",
       1000,
       [](auto& t) {
         t.add("a", 100, true), t.add("b", 100);
         // The budget of 1000 has ample room for these 200 bytes, so this call alone accounts for
         // the loss of "b".
         TextureCache::instance().removeUnusedTextures();
       },
       {"a"}},
  };
  auto& cache = TextureCache::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pointers from the previous case go first, then the cache is emptied, and the peak restarts
    // last so that it covers this case's pictures alone.
    held.clear();
    cache.removeAllTextures();
    cache.setBudgetBytes(c.budget);
    cache.resetPeakBytes();
    c.steps(*this);
    frame();  // the director trims once a frame
    EXPECT_EQ(kept(), c.kept);
    std::size_t bytes = 0;
    for (const std::string& k : kept()) bytes += cache.textureForKey(k)->bytes();
    EXPECT_EQ(cache.bytes(), bytes);
    // Held bytes come on top of the budget. With "a" (400) and "c" (40) held and "b" (100) not,
    // 540 bytes are within 100 + 440.
    EXPECT_LE(cache.bytes(), c.budget + cache.bytesInUse());
    EXPECT_GE(cache.peakBytes(), cache.bytes());
  }
}

TEST_F(TextureBudgetTest, PicturesDecodedAheadForASceneStayUntilItAsksForThem) {
  auto& cache = TextureCache::instance();
  const std::string dir = writableDir() + "pictures/";
  std::filesystem::create_directories(dir);
  for (const char* n : {"p1.png", "p2.png", "p3.png", "late.png"})
    ASSERT_TRUE(Image::savePngRgb(dir + n, 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200)));
  FileUtils::instance().setAssetsDirectory(dir);
  cache.setBudgetBytes(0);  // nothing unheld is kept once the scene is built
  {
    // While open, this scope records the three names under "scene". The pointers returned here are
    // dropped at once, so the next frame can trim the pictures to a budget of 0.
    TextureCache::SceneScope scope("scene");
    for (const char* n : {"p1.png", "p2.png", "p3.png"}) cache.addImage(n);
  }
  frames(1);
  ASSERT_EQ(cache.count(), 0u);
  // Opening the same key again decodes the recorded names before any of them is asked for.
  TextureCache::SceneScope scope("scene");
  ASSERT_EQ(cache.count(), 3u);                        // decoded ahead, held by nobody yet
  const TexturePtr late = cache.addImage("late.png");  // a new picture trims meanwhile
  for (const char* n : {"p1.png", "p2.png", "p3.png"}) EXPECT_NE(cache.textureForKey(n), nullptr) << n;
  EXPECT_EQ(missingPictures(), 0u);
}

TEST_F(TextureBudgetTest, TheEnvironmentSetsTheBudgetInMiB) {
  // Read before the loop sets the variable, as the value that refused settings must fall back to.
  const std::size_t built = TextureCache::defaultBudgetBytes();
  EXPECT_GT(built, 0u);
  struct Case {
    const char* value;
    std::size_t bytes;
    bool complains;
  };
  // 3 MiB is 3 << 20 = 3145728 bytes. A number with trailing letters is refused whole: "12x" gives
  // the built-in budget and a log line, not 12 MiB.
  const Case cases[] = {
      {"3", 3u << 20, false}, {"0", 0, false},     {"", built, false},
      {"many", built, true},  {"-5", built, true}, {"12x", built, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    clearLoggedLines();
    ::setenv("ZUMIKO_TEXTURE_BUDGET_MB", c.value, 1);
    EXPECT_EQ(TextureCache::defaultBudgetBytes(), c.bytes);
    EXPECT_EQ(logged("ZUMIKO_TEXTURE_BUDGET_MB"), c.complains);
  }
  ::unsetenv("ZUMIKO_TEXTURE_BUDGET_MB");
}

}  // namespace
