/*
 * Checks what reportMissingAssets says about the assets directory. Each case points the shared
 * FileUtils at a missing, an empty or a filled directory and compares the return value with the
 * logged lines: true and one line for a problem, false and no line otherwise.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "StageTest.h"
#include "stage/platform/AssetsCheck.h"

namespace {

namespace fs = std::filesystem;

class AssetsCheckTest : public StageTest {
 protected:
  void TearDown() override {
    stage::FileUtils::instance().setAssetsDirectory(kept_);
    StageTest::TearDown();
  }
  // Read when the fixture is built, before the test changes it; TearDown puts it back, because the
  // FileUtils instance outlives the test.
  std::string kept_ = stage::FileUtils::instance().assetsDirectory();
};

TEST_F(AssetsCheckTest, OneLineNamesAMissingOrEmptyDirectoryAndTheSetting) {
  const fs::path root = fs::path(writableDir()) / "assets-check";
  fs::create_directories(root / "empty");
  fs::create_directories(root / "full");
  std::ofstream(root / "full" / "Tiger_Face.png") << "png";
  struct Case {
    const char* dir;
    const char* said;  // null: nothing is said
  };
  for (const Case& c : {Case{"missing", "is missing"}, Case{"empty", "is empty"}, Case{"full", nullptr}}) {
    SCOPED_TRACE(c.dir);
    const std::string dir = (root / c.dir).string() + "/";
    stage::FileUtils::instance().setAssetsDirectory(dir);
    stage::clearLoggedLines();
    EXPECT_EQ(stage::reportMissingAssets(), c.said != nullptr);
    if (c.said == nullptr) {
      EXPECT_TRUE(logLines().empty());
      continue;
    }
    ASSERT_EQ(logLines().size(), 1u);
    const std::string line = logLines().front();
    EXPECT_NE(line.find(dir + " " + c.said), std::string::npos) << line;
    EXPECT_NE(line.find("ZUMIKO_ASSETS_DIR"), std::string::npos) << line;
  }
}

}  // namespace
