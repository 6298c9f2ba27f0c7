/*
 * Tests a key-value store that keeps its values in memory and writes them to a JSON file when
 * flushed. Most cases build a store on the fixture's file, change or corrupt that file, and then
 * read the values through a second store or compare the raw text. Reads never fail: a missing key,
 * a wrong type or a broken file gives the caller's default, and problems with the file show up as
 * log lines. The last cases cover several threads on one store and the shared instance, whose file
 * follows the writable directory in force at its next use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "StageTest.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/UserDefaults.h"

namespace {

namespace fs = std::filesystem;
using stage::UserDefaults;

// Each test's own store file, in the fresh writable directory the shared fixture gives it.
class UserDefaultsFile : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    dir_ = writableDir();
    // Built from the store's own file name, so the shared store, once pointed at this directory,
    // uses the same file.
    file_ = (dir_ / UserDefaults::kFileName).string();
  }
  void write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string read() {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
  std::string file_;
};

TEST_F(UserDefaultsFile, MissingKeysReadAsTheDefaultAndValuesSurviveAReload) {
  {
    // The scope ends this store before the second one opens the file, so the values checked below
    // come from the disk.
    UserDefaults store(file_);
    EXPECT_FALSE(store.getBool("isAdColonyAdAvailable"));
    EXPECT_TRUE(store.getBool("isAdColonyAdAvailable", true));
    EXPECT_EQ(store.getInt("count", 7), 7);
    EXPECT_EQ(store.getString("name", "none"), "none");
    store.setBool("isAdColonyAdAvailable", true);
    store.setInt("count", -3);
    store.setString("name", "tiger");
    EXPECT_TRUE(store.flush());
  }
  UserDefaults again(file_);
  EXPECT_TRUE(again.getBool("isAdColonyAdAvailable"));
  EXPECT_EQ(again.getInt("count"), -3);
  EXPECT_EQ(again.getString("name"), "tiger");
  EXPECT_TRUE(stage::loggedLines().empty());
}

TEST_F(UserDefaultsFile, UnflushedChangesAreNotOnDisk) {
  UserDefaults store(file_);
  store.setBool("k", true);
  // Neither opening the store nor setting a value creates the file.
  EXPECT_FALSE(fs::exists(file_));
  store.flush();
  store.setBool("k", false);
  // A new store sees the flushed true, while the false set afterwards is still in the first
  // store's memory.
  EXPECT_TRUE(UserDefaults(file_).getBool("k"));
}

TEST_F(UserDefaultsFile, WrongTypeReadsAsTheDefault) {
  // Nothing is converted: "yes" is not a true, true is not the number 1, and 5 is not the text
  // "5".
  write(R"({"k": "yes", "n": true, "s": 5})");
  UserDefaults store(file_);
  EXPECT_FALSE(store.getBool("k"));
  EXPECT_EQ(store.getInt("n", 9), 9);
  EXPECT_EQ(store.getString("s", "d"), "d");
}

TEST_F(UserDefaultsFile, OnlyFlatValuesAreKeptAndEveryOtherKeyIsLoggedAndDropped) {
  write(
      R"({"list": [[1]], "b": true, "obj": {"x": {}}, "n": -3, "none": null, "f": 1.5, "s": "x", "big": 5000000000})");
  UserDefaults store(file_);
  std::vector<std::string> dropped;
  // Other log lines are passed over, and the dropped keys are compared in the order they stand in
  // the file.
  for (const auto& line : stage::loggedLines())
    if (line.find("UserDefaults: dropping") == 0) dropped.push_back(line);
  const std::string tail = " from \"" + file_ + "\": not a bool, int, float or string";
  EXPECT_EQ(dropped,
            (std::vector<std::string>{"UserDefaults: dropping \"list\"" + tail, "UserDefaults: dropping \"obj\"" + tail,
                                      "UserDefaults: dropping \"none\"" + tail}));
  EXPECT_TRUE(store.getBool("b"));
  EXPECT_EQ(store.getInt("n"), -3);
  EXPECT_EQ(store.getString("s"), "x");
  // 5000000000 is above the largest 32-bit int, 2147483647. The value stays in the store all the
  // same, as the flushed text below shows.
  EXPECT_EQ(store.getInt("big", 7), 7);  // past an int: the default, not a wrapped number
  store.flush();
  // The output is compact, sorted by key and ends in a newline; the three dropped keys are gone
  // from the file.
  EXPECT_EQ(read(), "{\"b\":true,\"big\":5000000000,\"f\":1.5,\"n\":-3,\"s\":\"x\"}\n");
}

TEST_F(UserDefaultsFile, CorruptOrUnreadableFileLogsAndStartsEmpty) {
  // JSON cut off in the middle, valid JSON that is not an object, and bytes that are no text. The
  // last needs its length given, since it begins with a null byte that would otherwise end the
  // string.
  for (const std::string& bad : {std::string("{\"k\": tru"), std::string("[1,2]"), std::string("\0\xff", 2)}) {
    write(bad);
    stage::clearLoggedLines();
    UserDefaults store(file_);
    EXPECT_FALSE(store.getBool("k", false));
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(stage::loggedLines().size(), 1u);
    EXPECT_NE(stage::loggedLines()[0].find(file_), std::string::npos);
    // A flush then replaces the bad file with a valid one.
    store.setBool("k", true);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(UserDefaults(file_).getBool("k"));
  }
  // A directory where the file should be cannot be read or replaced: logged, no crash.
  fs::remove(file_);
  // A directory now stands under the file's own name, so opening it as a file fails, and so does
  // putting a file in its place.
  fs::create_directories(file_);
  stage::clearLoggedLines();
  UserDefaults store(file_);
  store.setBool("k", true);
  EXPECT_FALSE(store.flush());
  // One line comes from the failed read when the store was built, the other from the failed flush.
  EXPECT_EQ(stage::loggedLines().size(), 2u);
}

TEST_F(UserDefaultsFile, FlushLeavesNoTemporaryFileAndWritesJson) {
  UserDefaults store(file_);
  store.setBool("isAdColonyAdAvailable", false);
  store.flush();
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  // The directory started out fresh, so a temporary file left by the flush would appear as a
  // second name.
  EXPECT_EQ(names, std::vector<std::string>{UserDefaults::kFileName});
  EXPECT_EQ(read(), "{\"isAdColonyAdAvailable\":false}\n");
}

TEST_F(UserDefaultsFile, ConcurrentWritersAndFlushesKeepEveryKey) {
  UserDefaults store(file_);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&store, t] {
      // Each thread sets 200 keys of its own and flushes at 0, 50, 100 and 150, so flushes run
      // while other threads are still writing.
      for (int i = 0; i < 200; ++i) {
        store.setInt("t" + std::to_string(t) + "_" + std::to_string(i), i);
        if (i % 50 == 0) store.flush();
      }
    });
  for (auto& th : threads) th.join();
  // The threads' own flushes stop at i = 150; this one saves the keys set after that.
  store.flush();
  UserDefaults again(file_);
  // The last key of each thread is the one looked up; a lost one would read as -1.
  for (int t = 0; t < 4; ++t) EXPECT_EQ(again.getInt("t" + std::to_string(t) + "_199", -1), 199);
}

TEST_F(UserDefaultsFile, SharedStoreForgetsAtAResetAndReadsTheNextDirectoryOnItsNextUse) {
  auto& shared = UserDefaults::shared();
  shared.setBool("k", true);
  shared.flush();
  // The reset neither keeps the value nor settles (and creates) a writable directory of its own.
  const std::string elsewhere = writableDir() + "from-the-environment";
  const char* before = std::getenv("ZUMIKO_WRITABLE_DIR");
  // Copied because the pointer from getenv need not stay valid once setenv changes the variable.
  const std::string saved = before ? before : "";
  ::setenv("ZUMIKO_WRITABLE_DIR", elsewhere.c_str(), 1);
  stage::Director::resetForTests();
  // The variable already names this directory, so it would exist if the reset had worked out a
  // writable path.
  EXPECT_FALSE(fs::exists(elsewhere));
  // The next use reads the directory of that time: this test's, with the flushed value.
  stage::FileUtils::instance().setWritablePath(dir_.string());
  // The shared store is asked for anew after the reset, so the true must come from the file
  // flushed above.
  EXPECT_TRUE(UserDefaults::shared().getBool("k"));
  EXPECT_EQ(UserDefaults::shared().path(), file_);
  // An unset variable and an empty one are different states, so the pointer decides whether to
  // restore or to unset.
  if (before) {
    ::setenv("ZUMIKO_WRITABLE_DIR", saved.c_str(), 1);
  } else {
    ::unsetenv("ZUMIKO_WRITABLE_DIR");
  }
}

}  // namespace
