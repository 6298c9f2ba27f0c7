// Damaged files in the writable directory: the user-default store and the photo. Each is logged and
// the game goes on; what could be read is kept, and the next write leaves a whole, valid file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AndroidJNI.h"
#include "Design.h"
#include "HelloWorld.h"
#include "Levelscreen.h"
#include "RobustTest.h"
#include "platform/FileUtils.h"
#include "platform/UserDefaults.h"
#include "render/Image.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A valid RGB PNG of w x h, made through a file of this process's own.
std::string pngBytes(int w, int h) {
  const std::string path = fs::temp_directory_path() / ("zumiko-robust-" + std::to_string(::getpid()) + "-" +
                                                        std::to_string(w) + "x" + std::to_string(h) + ".png");
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 200);
  EXPECT_TRUE(stage::Image::savePngRgb(path, w, h, rgba));
  std::string bytes = readFile(path);
  fs::remove(path);
  return bytes;
}

// ---- the user-default store ----

struct BadStore {
  const char* name;
  std::string bytes;
};

std::vector<BadStore> badStores() {
  std::string huge = "{\"a\":\"";
  huge.append(2u << 20, 'x');  // 2 MiB and never closed
  std::string binary(4096, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 131);
  return {
      {"Empty", ""},
      {"Truncated", "{\"isAdColonyAdAvailable\": tr"},
      {"NotJson", "<html>not a store</html>"},
      {"Binary", binary},
      {"APng", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
      {"AnArray", "[1, 2, 3]"},
      {"HugeAndTruncated", huge},
  };
}

class DamagedStoreTest : public RobustTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(DamagedStoreTest, IsLoggedAndReplacedByAWholeStoreOnTheNextWrite) {
  const std::string path = writableDir() + stage::UserDefaults::kFileName;
  writeFile(path, GetParam().bytes);
  stage::UserDefaults::shared().reload(path);
  boot();
  EXPECT_TRUE(logged("UserDefaults: \"" + path + "\" is not a valid store, starting empty"));
  EXPECT_FALSE(stage::UserDefaults::shared().getBool("isAdColonyAdAvailable"));

  AndroidJNI::isAdColonyAdAvailable();  // writes the store
  const auto stored = nlohmann::json::parse(readFile(path), nullptr, false);
  ASSERT_FALSE(stored.is_discarded());
  EXPECT_EQ(stored.value("isAdColonyAdAvailable", false), true);

  tap(398, 236);  // the splash's play
  frames(2);
  EXPECT_EQ(scene(), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(Bad, DamagedStoreTest, ::testing::ValuesIn(badStores()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RobustTest, AHugeValidStoreKeepsEveryKeyThroughTheNextWrite) {
  const std::string path = writableDir() + stage::UserDefaults::kFileName;
  nlohmann::json big;
  for (int i = 0; i < 20000; ++i) big["key" + std::to_string(i)] = std::string(64, static_cast<char>('a' + i % 26));
  big["isAdColonyAdAvailable"] = false;
  writeFile(path, big.dump());
  stage::UserDefaults::shared().reload(path);
  boot();
  AndroidJNI::isAdColonyAdAvailable();
  const auto stored = nlohmann::json::parse(readFile(path), nullptr, false);
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored.size(), big.size());
  EXPECT_EQ(stored["key19999"], big["key19999"]);
  EXPECT_EQ(stored["isAdColonyAdAvailable"], true);
}

TEST_F(RobustTest, WrongTypesInTheStoreReadAsTheDefaults) {
  const std::string path = writableDir() + stage::UserDefaults::kFileName;
  writeFile(path, R"({"isAdColonyAdAvailable": "yes", "n": [1], "s": {"x": 1}})");
  stage::UserDefaults::shared().reload(path);
  auto& store = stage::UserDefaults::shared();
  EXPECT_FALSE(store.getBool("isAdColonyAdAvailable", false));
  EXPECT_EQ(store.getInt("n", 7), 7);
  EXPECT_EQ(store.getString("s", "d"), "d");
  boot();
  AndroidJNI::AdColonyVideoShown();
  EXPECT_FALSE(store.getBool("isAdColonyAdAvailable", true));
}

// ---- the photo ----

enum class PhotoDamage { Empty, Truncated, HeaderOnly, NotAPng, Tiny, Tall };

struct BadPhoto {
  const char* name;
  PhotoDamage damage;
  bool decodes;  // a picture of the wrong size still shows; the others fall back to the backdrop
};

const BadPhoto kBadPhotos[] = {
    {"Empty", PhotoDamage::Empty, false},
    {"Truncated", PhotoDamage::Truncated, false},
    {"HeaderOnly", PhotoDamage::HeaderOnly, false},
    {"NotAPng", PhotoDamage::NotAPng, false},
    {"Tiny", PhotoDamage::Tiny, true},
    {"Tall", PhotoDamage::Tall, true},
};

std::string photoBytes(PhotoDamage damage) {
  switch (damage) {
    case PhotoDamage::Empty:
      return "";
    case PhotoDamage::Truncated: {
      const std::string good = pngBytes(768, 1024);
      return good.substr(0, good.size() / 2);
    }
    case PhotoDamage::HeaderOnly:
      return pngBytes(768, 1024).substr(0, 8);
    case PhotoDamage::NotAPng:
      return "GIF89a this is not a png at all";
    case PhotoDamage::Tiny:
      return pngBytes(3, 2);
    case PhotoDamage::Tall:
      return pngBytes(40, 3000);
  }
  return "";
}

class DamagedPhotoTest : public RobustTest, public ::testing::WithParamInterface<BadPhoto> {};

TEST_P(DamagedPhotoTest, ThePaintSceneOpensAndTheGameGoesOn) {
  const BadPhoto& c = GetParam();
  writeFile(writableDir() + "Image_Save.png", photoBytes(c.damage));
  boot();
  go(&Levelscreen::scene);
  go(&Design::scene);
  ASSERT_EQ(scene(), "Design");
  auto* design = static_cast<Design*>(layer());
  ASSERT_NE(design->background, nullptr);
  EXPECT_EQ(logged("does not decode"), !c.decodes);
  if (!c.decodes) {
    EXPECT_TRUE(logged("showing Background_Drawing.png"));
  }
  EXPECT_EQ(missingPictures(), 0u);
  drag(150, 880, 600, 880, 10);  // paint on it
  frames(5);
  backKey();
  frames(2);
  EXPECT_EQ(scene(), "Levelscreen");
}

INSTANTIATE_TEST_SUITE_P(Bad, DamagedPhotoTest, ::testing::ValuesIn(kBadPhotos),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
