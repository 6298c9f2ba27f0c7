// The game without its files: no assets at all, and a writable directory that cannot be written.
// Every scene still sets up and runs (a magenta stand-in for each picture, silence for each sound,
// each logged), and nothing written before is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AndroidJNI.h"
#include "ChooseViewScreen.h"
#include "Design.h"
#include "HelloWorld.h"
#include "Levelscreen.h"
#include "Navigation.h"
#include "RobustTest.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/UserDefaults.h"
#include "stage/render/TextureCache.h"

namespace {

namespace fs = std::filesystem;
using Factory = stage::Scene* (*)();

std::vector<std::pair<std::string, Factory>> everyScene() {
  std::vector<std::pair<std::string, Factory>> all = {{"HelloWorld", &HelloWorld::scene},
                                                      {"ChooseViewScreen", &ChooseViewScreen::scene},
                                                      {"Levelscreen", &Levelscreen::scene}};
  for (int animal = 1; animal <= 6; ++animal)
    for (Activity a : {Activity::Bath, Activity::HairSalon, Activity::Dressup}) all.push_back({"", route(animal, a)});
  all.push_back({"Design", route(Destination::Design)});
  return all;
}

class MissingFilesTest : public RobustTest {
 protected:
  // Pokes a scene the way a child would: taps down the tool column and in the middle, a drag.
  void poke() {
    for (float y : {783.f, 593.f, 405.f, 215.f}) tap(48, y);
    tap(384, 512);
    drag(48, 593, 400, 400, 8);
  }
};

TEST_F(MissingFilesTest, WithNoAssetsEverySceneSetsUpRunsAndAnswers) {
  const std::string empty = writableDir() + "no-assets/";
  fs::create_directories(empty);
  stage::FileUtils::instance().setAssetsDirectory(empty);
  boot();
  EXPECT_TRUE(logged("texture: cannot load"));
  tap(398, 236);  // the play sprite is a stand-in now, still where the play button would be
  frames(2);
  EXPECT_EQ(scene(), "HelloWorld");
  for (const auto& [name, factory] : everyScene()) {
    SCOPED_TRACE(name.empty() ? "an activity" : name);
    ASSERT_NE(factory, nullptr);
    go(factory);
    const std::string running = scene();
    frames(30);
    poke();
    frames(30);
    if (!name.empty()) {
      EXPECT_EQ(running, name);
    }
  }
  EXPECT_GT(stage::TextureCache::instance().placeholderCount(), 0u);
}

TEST_F(RobustTest, AnUnwritableWritableDirectoryIsLoggedAndThePhotoRoadStillOpens) {
  // A directory below a plain file can never be made, whoever runs the test.
  const std::string blocker = writableDir() + "a-file";
  { std::ofstream(blocker) << "x"; }
  stage::FileUtils::instance().setWritablePath(blocker + "/data/");
  EXPECT_TRUE(logged("FileUtils: cannot create"));
  stage::UserDefaults::shared().reload(stage::FileUtils::instance().writablePath() + stage::UserDefaults::kFileName);
  boot();
  AndroidJNI::isAdColonyAdAvailable();  // the store cannot be written
  EXPECT_TRUE(logged("UserDefaults: cannot write"));
  EXPECT_TRUE(stage::UserDefaults::shared().getBool("isAdColonyAdAvailable"));  // kept in memory

  go(route(1, Activity::Dressup));
  ASSERT_EQ(scene(), "Tiger_Dressup");
  frames(60);
  tap(563, 775);  // done: the photo cannot be written either
  frames(3);
  EXPECT_TRUE(logged("error: the photo was not written"));
  EXPECT_EQ(scene(), "Design");
  backKey();
  frames(2);
  EXPECT_EQ(scene(), "Levelscreen");
}

}  // namespace
