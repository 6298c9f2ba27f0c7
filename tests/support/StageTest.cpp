/*
 * Drives the engine through its Director singleton, as a host would, in fixed time steps. The
 * touch helpers only queue input, and frames() moves the engine on; tap and drag alternate the two
 * so that each touch phase gets a frame of its own. Questions about the log, pictures and renderer
 * are put to the engine's global state when asked, so the answers change as a test runs.
 */
#include "StageTest.h"

#include <algorithm>
#include <filesystem>

using namespace stage;

void StageTest::SetUp() {
  Director::resetForTests();
  clearLoggedLines();
  auto& d = Director::instance();
  d.view().setFrameSize(768, 1024);
  d.view().setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
  d.setViewBound(true);
  // A directory named in the environment takes precedence; the built-in path is set only without
  // one.
  if (!std::getenv("ZUMIKO_ASSETS_DIR")) FileUtils::instance().setAssetsDirectory(ZUMIKO_TEST_ASSETS_DIR);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Names of parameterized tests contain slashes, which would otherwise become nested directories.
  std::replace(name.begin(), name.end(), '/', '_');
  writable_ = std::string(ZUMIKO_TEST_BINARY_DIR) + "/test-writable/" + name + "/";
  std::error_code ec;
  // Files from an earlier run of the same test go first; the error_code form reports a failure
  // without throwing.
  std::filesystem::remove_all(writable_, ec);
  FileUtils::instance().setWritablePath(writable_);
}

void StageTest::TearDown() { Director::resetForTests(); }

void StageTest::frames(int n) {
  for (int i = 0; i < n; ++i) Director::instance().drawFrame(kDt);
}

void StageTest::setSurface(float width, float height) { Director::instance().view().setFrameSize(width, height); }

Scene* StageTest::runLayer(Layer* layer) {
  Scene* scene = Scene::create();
  scene->addChild(layer);
  auto& d = Director::instance();
  if (d.runningScene()) {
    d.replaceScene(scene);
    frames(1);
  } else {
    d.runWithScene(scene);
  }
  return scene;
}

void StageTest::touches(TouchPhase phase, const std::vector<TouchPoint>& designPoints) {
  Director::instance().queueDesignTouches(phase, designPoints);
}
void StageTest::touchDown(int id, float x, float y) { touches(TouchPhase::Began, {{id, {x, y}}}); }
void StageTest::touchMove(int id, float x, float y) { touches(TouchPhase::Moved, {{id, {x, y}}}); }
void StageTest::touchUp(int id, float x, float y) { touches(TouchPhase::Ended, {{id, {x, y}}}); }
void StageTest::touchCancel(int id, float x, float y) { touches(TouchPhase::Cancelled, {{id, {x, y}}}); }

void StageTest::surfaceTouch(TouchPhase phase, int id, float px, float py) {
  Director::instance().queueTouch(phase, id, px, py);
}

void StageTest::tap(float x, float y, int id) {
  touchDown(id, x, y);
  frames(1);
  touchUp(id, x, y);
  frames(1);
}

void StageTest::drag(float x1, float y1, float x2, float y2, int steps, int id) {
  touchDown(id, x1, y1);
  frames(1);
  for (int i = 1; i <= steps; ++i) {
    // With 4 steps from x 0 to 100 the moves land on 25, 50, 75 and 100. With 0 steps the loop is
    // skipped, leaving just down and up.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    touchMove(id, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    frames(1);
  }
  touchUp(id, x2, y2);
  frames(1);
}

void StageTest::backKey() { Director::instance().queueBackKey(); }

std::vector<std::string> StageTest::logLines() const { return loggedLines(); }

bool StageTest::logged(const std::string& text) const { return countLogged(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice counts once, and an empty text
// matches every line.
std::size_t StageTest::countLogged(const std::string& text) const {
  const auto lines = loggedLines();
  return static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::size_t StageTest::missingPictures() const { return TextureCache::instance().placeholderCount(); }

void StageTest::expectNoMissingPicture() const {
  EXPECT_EQ(missingPictures(), 0u) << "a picture was missing or undecodable (see the \"texture: cannot load\" lines)";
}

// Null when the engine runs with another renderer class, so check it before use.
NullRenderer* StageTest::nullRenderer() const { return dynamic_cast<NullRenderer*>(&Director::instance().renderer()); }

std::string StageTest::assetsDir() const { return FileUtils::instance().assetsDirectory(); }
