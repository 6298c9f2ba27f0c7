// Damaged files in the writable directory: the user-default store and the photo. Each is logged and
// the game goes on; what could be read is kept, and the next write leaves a whole, valid file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AndroidJNI.h"
#include "Design.h"
#include "ForgedPng.h"
#include "HelloWorld.h"
#include "Levelscreen.h"
#include "RobustTest.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/UserDefaults.h"
#include "stage/render/Image.h"

namespace {

namespace fs = std::filesystem;

// The stream closes on return, so the bytes are in the file before a test reloads it. Zero bytes
// are written like any others, because the string carries its length.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A file that cannot be opened reads as an empty string, which the JSON checks below then reject.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A valid RGB PNG of w x h, made through a file of this process's own.
std::string pngBytes(int w, int h) {
  // The process id and the size in the name keep test processes that run side by side off each
  // other's file.
  const std::string path = fs::temp_directory_path() / ("zumiko-robust-" + std::to_string(::getpid()) + "-" +
                                                        std::to_string(w) + "x" + std::to_string(h) + ".png");
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 200);
  EXPECT_TRUE(stage::Image::savePngRgb(path, w, h, rgba));
  std::string bytes = readFile(path);
  fs::remove(path);
  return bytes;
}

// ---- the user-default store ----

struct BadStore {
  // Becomes the end of the test's name, so it must be unique in its list and made of letters,
  // digits or underscores.
  const char* name;
  std::string bytes;
};

std::vector<BadStore> badStores() {
  std::string huge = "{\"a\":\"";
  huge.append(2u << 20, 'x');  // 2 MiB and never closed
  std::string binary(4096, '\0');
  // The product is cut to its low byte, giving 0, 131, 6 and so on; since 131 is odd, all 256 byte
  // values turn up.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 131);
  // The array is valid JSON, so a parse that succeeds is not enough: the store must also insist on
  // an object at the top.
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

// WithParamInterface adds just the parameter; RobustTest already brings the gtest base class,
// which TestWithParam would bring in a second time.
class DamagedStoreTest : public RobustTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(DamagedStoreTest, IsLoggedAndReplacedByAWholeStoreOnTheNextWrite) {
  const std::string path = writableDir() + stage::UserDefaults::kFileName;
  writeFile(path, GetParam().bytes);
  // The damage has to be on disk before this, since the reload is what reads it.
  stage::UserDefaults::shared().reload(path);
  boot();
  EXPECT_TRUE(logged("UserDefaults: \"" + path + "\" is not a valid store, starting empty"));
  EXPECT_FALSE(stage::UserDefaults::shared().getBool("isAdColonyAdAvailable"));

  AndroidJNI::isAdColonyAdAvailable();  // writes the store
  // The last argument makes a parse error return a discarded value instead of throwing, so a torn
  // file fails the assertion below.
  const auto stored = nlohmann::json::parse(readFile(path), nullptr, false);
  ASSERT_FALSE(stored.is_discarded());
  EXPECT_EQ(stored.value("isAdColonyAdAvailable", false), true);

  tap(398, 236);  // the splash's play
  frames(2);
  EXPECT_EQ(scene(), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(Bad, DamagedStoreTest, ::testing::ValuesIn(badStores()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RobustTest, AHugeValidStoreKeepsEveryKeyThroughTheNextWrite) {
  const std::string path = writableDir() + stage::UserDefaults::kFileName;
  nlohmann::json big;
  // The letter cycles with the index, so neighbouring values differ: key19999 holds 64 times 'f',
  // as 19999 % 26 is 5.
  for (int i = 0; i < 20000; ++i) big["key" + std::to_string(i)] = std::string(64, static_cast<char>('a' + i % 26));
  // Starts as false so that the true read at the end can only come from the write.
  big["isAdColonyAdAvailable"] = false;
  writeFile(path, big.dump());
  stage::UserDefaults::shared().reload(path);
  boot();
  AndroidJNI::isAdColonyAdAvailable();
  const auto stored = nlohmann::json::parse(readFile(path), nullptr, false);
  ASSERT_TRUE(stored.is_object());
  // The written key was there before, so the count must stay at 20001.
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
  // The defaults 7 and "d" resemble nothing in the file, so getting them back shows that the
  // stored values were not converted.
  EXPECT_EQ(store.getInt("n", 7), 7);
  EXPECT_EQ(store.getString("s", "d"), "d");
  boot();
  AndroidJNI::AdColonyVideoShown();
  // The default is true here, so a false has to come from the value just stored, which replaced
  // the string "yes".
  EXPECT_FALSE(store.getBool("isAdColonyAdAvailable", true));
}

// A store nested far deeper than a flat store can be: the next write must neither overflow the stack
// nor write a file many times the size of what it read.
struct DeepStore {
  const char* name;
  std::string open, close;
  // How often open and close are repeated, inside the one object that surrounds them.
  int depth;
};

const DeepStore kDeepStores[] = {
    {"Arrays100k", "[", "]", 100000},
    {"Arrays20k", "[", "]", 20000},
    {"Objects50k", "{\"a\":", "}", 50000},
};

class DeepStoreTest : public RobustTest, public ::testing::WithParamInterface<DeepStore> {};

TEST_P(DeepStoreTest, IsRefusedAndTheNextWriteIsSmall) {
  const DeepStore& c = GetParam();
  // Apart from its depth the text is valid: two arrays would give {"isAdColonyAdAvailable": false,
  // "a": [[1]]}. A refusal is therefore about the nesting and not the syntax.
  std::string text = "{\"isAdColonyAdAvailable\": false, \"a\": ";
  for (int i = 0; i < c.depth; ++i) text += c.open;
  text += "1";
  for (int i = 0; i < c.depth; ++i) text += c.close;
  text += "}";
  const std::string path = writableDir() + stage::UserDefaults::kFileName;
  writeFile(path, text);
  stage::UserDefaults::shared().reload(path);
  boot();
  EXPECT_TRUE(logged("UserDefaults: \"" + path + "\" is not a valid store, starting empty"));

  AndroidJNI::isAdColonyAdAvailable();  // writes the store
  // The smallest of these inputs is over 40000 bytes, so the limit shows that none of the nesting
  // was carried over, while one short key fits easily.
  EXPECT_LT(fs::file_size(path), 256u);
  const auto stored = nlohmann::json::parse(readFile(path), nullptr, false);
  ASSERT_TRUE(stored.is_object());
  // The dump is cut to 200 characters to keep a failure message readable.
  EXPECT_TRUE(stored == nlohmann::json({{"isAdColonyAdAvailable", true}})) << stored.dump().substr(0, 200);
}

INSTANTIATE_TEST_SUITE_P(Nested, DeepStoreTest, ::testing::ValuesIn(kDeepStores),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- crashes in the middle of a write ----

// Runs write in a child process whose file size limit kills it part way through the write, as a crash
// or a kill -9 at that moment would.
void crashMidWrite(const std::function<void()>& write) {
  // The limits below are set in the child alone, so the test process can go on writing files of
  // any size.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // SIGXFSZ dumps core by default, and five crashes per case would litter the disk.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // Growing a file past 1024 bytes raises SIGXFSZ, which ends the process. A smaller write would
    // finish, which is why the writers below produce far more.
    const rlimit small{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &small);
    // If the write gets through, _exit ends the child with status 0 and without running the
    // clean-up it inherited from the test process; the parent then reports that the write
    // finished.
    write();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the write finished";
  // Checking for this very signal tells the size limit apart from a crash in the writing code
  // itself.
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
}

struct InterruptedWrite {
  const char* name;
  std::string file;
  std::function<void(const std::string& path, int generation)> write;  // a few KiB at least
  // Gives -1 when the file cannot be read as a whole one, so a torn file never passes for a
  // generation.
  std::function<int(const std::string& path)> generation;              // of the whole file there
};

std::vector<InterruptedWrite> interruptedWrites() {
  auto storeWrite = [](const std::string& path, int generation) {
    stage::UserDefaults store(path);
    // The values alone come to 200 x 40 = 8000 bytes, well past the child's limit.
    for (int i = 0; i < 200; ++i)
      store.setString("key" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
    store.setInt("generation", generation);
    store.flush();
  };
  // A new store object reads from the file, so the answer does not come from values still in
  // memory.
  auto storeGeneration = [](const std::string& path) { return stage::UserDefaults(path).getInt("generation", -1); };
  // The photo's width tells its generation apart; its noise keeps it from compressing to nothing.
  auto photoWrite = [](const std::string& path, int generation) {
    // Generation 2 is 302 pixels wide, and photoGeneration takes the 300 off again.
    const int w = 300 + generation, h = 200;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
    stage::Image::savePngRgb(path, w, h, rgba);
  };
  auto photoGeneration = [](const std::string& path) {
    stage::Image image;
    return image.loadPng(path) ? image.width() - 300 : -1;
  };
  return {{"Store", stage::UserDefaults::kFileName, storeWrite, storeGeneration},
          {"Photo", "Image_Save.png", photoWrite, photoGeneration}};
}

class InterruptedWriteTest : public RobustTest, public ::testing::WithParamInterface<InterruptedWrite> {};

TEST_P(InterruptedWriteTest, LeavesTheOldFileAndAtMostOneTemporaryFile) {
  const InterruptedWrite& c = GetParam();
  const std::string path = writableDir() + c.file;
  // A whole first generation must be in place, written without a limit, so that there is something
  // for the crashes to spoil.
  c.write(path, 1);
  for (int crash = 0; crash < 5; ++crash) {
    // Generation 2 never gets finished, so reading 1 afterwards means the old file was left alone
    // until the new one was complete.
    crashMidWrite([&] { c.write(path, 2); });
    EXPECT_EQ(c.generation(path), 1) << "after crash " << crash;
  }
  auto leftovers = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(writableDir()))
      if (e.path().filename() != c.file) names.push_back(e.path().filename().string());
    return names;
  };
  // Five child processes died, so more than one leftover would mean that temporary files pile up
  // with each crash.
  EXPECT_LE(leftovers().size(), 1u);
  // This write has to succeed with the leftover of a crash still lying there, and must leave
  // nothing but the file itself behind.
  c.write(path, 3);
  EXPECT_EQ(c.generation(path), 3);
  EXPECT_TRUE(leftovers().empty());
}

INSTANTIATE_TEST_SUITE_P(Crash, InterruptedWriteTest, ::testing::ValuesIn(interruptedWrites()),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- the photo ----

enum class PhotoDamage { Empty, Truncated, HeaderOnly, NotAPng, Tiny, Tall, Huge };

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
    {"Huge", PhotoDamage::Huge, false},  // a few bytes that claim 16384 x 16384
};

// Builds the damage from real pictures where it can, so that a case differs from a good photo in
// one respect.
std::string photoBytes(PhotoDamage damage) {
  switch (damage) {
    case PhotoDamage::Empty:
      return "";
    case PhotoDamage::Truncated: {
      const std::string good = pngBytes(768, 1024);
      // The header survives and still claims the full size, while the pixel data breaks off.
      return good.substr(0, good.size() / 2);
    }
    case PhotoDamage::HeaderOnly:
      // Eight bytes are the PNG signature and nothing more, so the file looks like a PNG but gives
      // no size.
      return pngBytes(768, 1024).substr(0, 8);
    case PhotoDamage::NotAPng:
      return "GIF89a this is not a png at all";
    case PhotoDamage::Tiny:
      return pngBytes(3, 2);
    case PhotoDamage::Tall:
      return pngBytes(40, 3000);
    case PhotoDamage::Huge:
      return forgedPng(16384, 16384);
  }
  // Every enumerator returns above; this covers a value outside the enum.
  return "";
}

class DamagedPhotoTest : public RobustTest, public ::testing::WithParamInterface<BadPhoto> {};

TEST_P(DamagedPhotoTest, ThePaintSceneOpensAndTheGameGoesOn) {
  const BadPhoto& c = GetParam();
  writeFile(writableDir() + "Image_Save.png", photoBytes(c.damage));
  boot();
  // Comes first because the back key at the end is expected to lead here from the paint scene.
  go(&Levelscreen::scene);
  go(&Design::scene);
  ASSERT_EQ(scene(), "Design");
  // The cast is unchecked and relies on the scene name asserted just above.
  auto* design = static_cast<Design*>(layer());
  ASSERT_NE(design->background, nullptr);
  // Compares both ways: the damaged files must be logged, and Tiny and Tall, which decode, must
  // not be.
  EXPECT_EQ(logged("does not decode"), !c.decodes);
  if (!c.decodes) {
    EXPECT_TRUE(logged("showing Background_Drawing.png"));
  }
  // The backdrop shown in place of the photo has to be found as well.
  EXPECT_EQ(missingPictures(), 0u);
  // Opening the scene is not enough; painting and leaving must also work on whatever background
  // was chosen.
  drag(150, 880, 600, 880, 10);  // paint on it
  frames(5);
  backKey();
  frames(2);
  EXPECT_EQ(scene(), "Levelscreen");
}

INSTANTIATE_TEST_SUITE_P(Bad, DamagedPhotoTest, ::testing::ValuesIn(kBadPhotos),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
