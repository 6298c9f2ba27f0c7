// The writable directory: settled once, also when its first callers come on several threads at once
// (a notice of the Java side reading the user-default store while the frame loop opens a scene).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "StageTest.h"
#include "stage/platform/FileUtils.h"

namespace {

class WritableDir : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The fixture calls reset() before setAssetsDirectory() in both places, so the assets
    // directory is read here, ahead of the first reset, and put back after each.
    assets_ = stage::FileUtils::instance().assetsDirectory();
    const char* before = std::getenv("ZUMIKO_WRITABLE_DIR");
    hadEnv_ = before != nullptr;
    // The text is copied because a later setenv may invalidate the pointer getenv returned, and a
    // null pointer must not reach std::string. hadEnv_ tells a variable set to nothing from one
    // that was not set.
    if (before) env_ = before;
  }
  void TearDown() override {
    if (hadEnv_) {
      ::setenv("ZUMIKO_WRITABLE_DIR", env_.c_str(), 1);
    } else {
      ::unsetenv("ZUMIKO_WRITABLE_DIR");
    }
    // The environment is back to its old state by now, so a path settled after this reset no
    // longer comes from the test's directory.
    stage::FileUtils::instance().reset();
    stage::FileUtils::instance().setAssetsDirectory(assets_);
    StageTest::TearDown();
  }
  // Forget the directory so the next call settles it from the environment.
  void settleFrom(const std::string& dir) {
    ::setenv("ZUMIKO_WRITABLE_DIR", dir.c_str(), 1);
    stage::FileUtils::instance().reset();
    stage::FileUtils::instance().setAssetsDirectory(assets_);
  }

 private:
  std::string assets_, env_;
  bool hadEnv_ = false;
};

TEST_F(WritableDir, FirstCallsFromManyThreadsAllSeeOneDirectory) {
  constexpr int kThreads = 8;
  constexpr int kCalls = 200;
  for (int round = 0; round < 20; ++round) {
    const std::string dir = writableDir() + "settled-" + std::to_string(round);
    settleFrom(dir);
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    // Sized before the threads start, so the outer vector never moves and each thread appends to
    // its own inner one without a lock.
    std::vector<std::vector<std::string>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        // Each thread reports in and then spins until go is set, so that the first calls of a
        // round fall close together.
        ++ready;
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kCalls; ++i)
          seen[static_cast<std::size_t>(t)].push_back(stage::FileUtils::instance().writablePath());
      });
    }
    while (ready < kThreads) std::this_thread::yield();
    go = true;
    for (auto& t : threads) t.join();
    for (const auto& calls : seen)
      for (const auto& path : calls) ASSERT_EQ(path, dir + "/") << "round " << round;
    EXPECT_TRUE(std::filesystem::is_directory(dir));
  }
}

TEST_F(WritableDir, SetWhileOthersReadGivesOneOfTheTwoWhole) {
  const std::string a = writableDir() + "a/", b = writableDir() + "b/";
  stage::FileUtils::instance().setWritablePath(a);
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done) {
      const std::string p = stage::FileUtils::instance().writablePath();
      ASSERT_TRUE(p == a || p == b) << p;
    }
  });
  // Odd i writes a and even i writes b; the last i is 1999, so a must remain once the loop ends.
  for (int i = 0; i < 2000; ++i) stage::FileUtils::instance().setWritablePath(i % 2 ? a : b);
  done = true;
  reader.join();
  EXPECT_EQ(stage::FileUtils::instance().writablePath(), a);
}

}  // namespace
