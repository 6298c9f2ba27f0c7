/*
 * Checks which scenes of the game send an analytics hit, and that a reporting scene sends exactly
 * one each time it is set up. The fixture starts a loopback server and points the host variable at
 * it before any scene is built. The tests then reach scenes by taps and the back key, by their
 * factories, or by two fingers at once. Before counting requests they wait until the HTTP client
 * has finished, so that a surplus hit is counted too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "ChooseViewScreen.h"
#include "HelloWorld.h"
#include "Levelscreen.h"
#include "LoopbackServer.h"
#include "Navigation.h"
#include "SplashActivity.h"
#include "StageTest.h"
#include "stage/platform/HostJavaSide.h"
#include "stage/platform/HttpClient.h"
#include "stage/platform/JavaSide.h"

namespace {

using namespace std::chrono_literals;

class AnalyticsScenes : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    server = std::make_unique<LoopbackServer>(LoopbackServer::Reply{200, "OK"});
    ::setenv("ZUMIKO_ANALYTICS_HOST", server->hostPort().c_str(), 1);
  }
  // Leaves the host variable on a loopback address instead of unsetting it, so a reporting scene
  // opened later in this process still sends its hit to this machine.
  void TearDown() override {
    ::setenv("ZUMIKO_ANALYTICS_HOST", "127.0.0.1:9", 1);
    StageTest::TearDown();
  }
  // The cd value of every hit the server saw, in order.
  std::vector<std::string> screens() const {
    std::vector<std::string> out;
    for (const auto& r : server->requests()) {
      // Cuts out the text between the two markers: "&cd=HelloWorld" is 14 characters long, less 4
      // for "&cd=", which leaves the 10 of the name. A request without either marker is returned
      // whole, so the failed comparison shows the odd line itself.
      const auto cd = r.line.find("&cd="), end = r.line.find("&qt=2500&z=185 HTTP/1.1");
      out.push_back(cd == std::string::npos || end == std::string::npos ? r.line : r.line.substr(cd + 4, end - cd - 4));
    }
    return out;
  }
  static std::string running() {
    stage::Scene* scene = stage::Director::instance().runningScene();
    return scene && scene->mainLayer() ? scene->mainLayer()->className() : "";
  }
  // Frames until the scene whose layer is `layer` runs (at most 600).
  bool reach(const std::string& layer) {
    // Runs no frame if that layer is already running. Only the class name is compared, so a step
    // from one scene to another of the same class would count as reached at once.
    for (int i = 0; i < 600 && running() != layer; ++i) frames(1);
    return running() == layer;
  }
  // Searches depth first with the node before its children, so the first match in child order
  // wins. Visibility is not looked at.
  static stage::Node* tagged(stage::Node* node, int tag) {
    if (node->tag() == tag) return node;
    for (stage::Node* child : node->children())
      if (stage::Node* found = tagged(child, tag)) return found;
    return nullptr;
  }
  // Takes the node's centre in world coordinates at this moment, so a node in a scrolling row must
  // be on screen and at rest.
  void tapTagged(int tag) {
    stage::Node* node = tagged(stage::Director::instance().runningScene(), tag);
    ASSERT_NE(node, nullptr) << tag;
    const stage::Size s = node->contentSize();
    const stage::Vec2 at = node->convertToWorldSpace({s.width / 2, s.height / 2});
    tap(at.x, at.y);
  }
  std::unique_ptr<LoopbackServer> server;
};

// The road a child takes, by taps and the back key: each reporting scene sends its one hit as it opens,
// a second visit sends the same hit again, and the splash, the activity picker and the duck's bath none.
TEST_F(AnalyticsScenes, AlongARoadOneHitPerReportingScene) {
  stage::Director::instance().runWithScene(SplashActivity::scene());
  frames(2);
  // Each step acts on the scene that the step before it reached, so the order matters and a failed
  // step ends the test.
  const struct Step {
    std::function<void()> act;
    const char* scene;
  } road[] = {
      {[this] { tap(398, 236); }, "HelloWorld"},
      {[this] { tap(168, 194); }, "ChooseViewScreen"},
      {[this] {
         frames(150);  // the row's entrance is over
         tapTagged(101);
       },
       "Levelscreen"},
      {[this] { tap(384, 475); }, "Elephant_Bath"},
      {[this] { backKey(); }, "Levelscreen"},
      {[this] { backKey(); }, "HelloWorld"},
      {[this] { tap(168, 194); }, "ChooseViewScreen"},
      {[this] {
         frames(150);
         drag(700, 200, 200, 200, 10);  // one fling brings the duck into view
         // Lets the row come to rest, because tapTagged reads the button's position just once,
         // before the tap.
         frames(200);
         tapTagged(102);
       },
       "Levelscreen"},
      {[this] { tap(384, 475); }, "Duck_Bath"},
  };
  for (const Step& step : road) {
    step.act();
    ASSERT_TRUE(reach(step.scene)) << step.scene << " (running: " << running() << ")";
    frames(2);
  }
  ASSERT_TRUE(stage::HttpClient::shared().waitFinished(10s));
  frames(1);
  // Ten scenes run, counting the splash, and five report: the splash, three visits to Levelscreen
  // and Duck_Bath add nothing to the list.
  EXPECT_EQ(screens(), (std::vector<std::string>{"HelloWorld", "ChooseViewScreen", "Elephant_Bath", "HelloWorld",
                                                 "ChooseViewScreen"}));
  const auto requests = server->requests();
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[0].line, requests[3].line);
  EXPECT_EQ(requests[1].line, requests[4].line);
  expectNoMissingPicture();
}

TEST_F(AnalyticsScenes, EachReportingSetUpSendsOneHitAndTheSilentScenesNone) {
  struct Case {
    std::string scene;
    SceneFactory factory;
    const char* screen;  // null: no hit
  };
  // The scene text is only a label for failure messages; the hit is compared with screen. The
  // Design route, for one, is expected to report as ChooseViewScreen.
  std::vector<Case> cases = {
      {"SplashActivity", &SplashActivity::scene, nullptr},
      {"HelloWorld", &HelloWorld::scene, "HelloWorld"},
      {"ChooseViewScreen", &ChooseViewScreen::scene, "ChooseViewScreen"},
      {"Levelscreen", &Levelscreen::scene, nullptr},
      {"Design", route(Destination::Design), "ChooseViewScreen"},
      {"HelloWorld again", &HelloWorld::scene, "HelloWorld"},
  };
  // Indexed below by animal - 1, so the order must follow the animal constants, with AnimalTiger
  // as 1.
  const char* animals[] = {"Tiger", "Elephant", "Duck", "Rhino", "Giraffe", "Hippo"};
  const std::pair<Activity, const char*> activities[] = {
      {Activity::Bath, "_Bath"}, {Activity::HairSalon, "_HairSalon"}, {Activity::Dressup, "_Dressup"}};
  // Being static, the list keeps its content if the test is repeated in one process, hence the
  // clear.
  static std::vector<std::string> names;  // outlives the cases' pointers
  names.clear();
  // The 6 animals times 3 activities. The cases keep c_str() pointers into these strings, and
  // without the reserve a growing vector would move the strings and leave those pointers dangling.
  names.reserve(18);
  for (int animal = AnimalTiger; animal <= AnimalHippo; ++animal) {
    for (const auto& [activity, suffix] : activities) {
      names.push_back(std::string(animals[animal - 1]) + suffix);
      const bool silent = animal == AnimalDuck && activity == Activity::Bath;
      cases.push_back({names.back(), route(animal, activity), silent ? nullptr : names.back().c_str()});
    }
  }

  std::vector<std::string> expected;
  for (const auto& c : cases) {
    ASSERT_NE(c.factory, nullptr) << c.scene;
    // Each round ends with the server's count equal to the expected one, so this is the number of
    // hits from all the cases before this one.
    const size_t before = server->requests().size();
    stage::Director::instance().replaceScene(c.factory());
    frames(2);
    // Only a reporting scene has a request to wait for. For a silent one the proof is that the
    // count has not changed once the client has finished.
    if (c.screen) {
      expected.push_back(c.screen);
      ASSERT_TRUE(server->waitForRequests(before + 1)) << c.scene;
    }
    ASSERT_TRUE(stage::HttpClient::shared().waitFinished(10s));
    frames(1);
    EXPECT_EQ(server->requests().size(), expected.size()) << c.scene;
  }
  // Of the 24 cases, 21 report: 4 of the first 6, and 17 of the 18 animal scenes.
  EXPECT_EQ(screens(), expected);
  // Every hit came back and was logged once.
  EXPECT_EQ(countLogged("POST test1 completed"), expected.size());
  EXPECT_EQ(countLogged("Success. Thank You"), expected.size());
  expectNoMissingPicture();
}

// Two fingers landing in one frame on the picker's activity button: every finger reaches the picker's
// finger-down handler, but only the first sets the activity up, so one scene is built and one hit sent.
TEST_F(AnalyticsScenes, FingersLandingTogetherOnAnActivityButtonSetItUpOnce) {
  auto java = std::make_shared<stage::HostJavaSide>();
  stage::setJavaSide(java);  // every activity set-up hides the more-apps button once
  const struct Case {
    int pageTurns;
    float buttonY;
    const char* scene;
  } cases[] = {{0, 475, "Tiger_Bath"}, {1, 475, "Tiger_HairSalon"}, {2, 442, "Tiger_Dressup"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Set before the picker is built, since the scenes expected below are the tiger's.
    animal_global = AnimalTiger;
    stage::Director::instance().replaceScene(Levelscreen::scene());
    frames(1);
    // Each tap turns the picker by one page: none leaves it at the bath, one shows the hair salon
    // and two the dress-up.
    for (int i = 0; i < c.pageTurns; ++i) tap(703, 220);
    ASSERT_TRUE(stage::HttpClient::shared().waitFinished(10s));
    // The hits of earlier rounds stay on the server, so this round is measured against the count
    // taken here, once the client has nothing left to send. The recorded Java calls are cleared
    // instead and start from zero.
    const size_t hits = server->requests().size();
    java->clearCalls();
    // Both touches are queued before a single frame runs, so they are delivered together; a frame
    // between them would let the first finger change the scene before the second one lands.
    touchDown(0, 384, c.buttonY);
    touchDown(1, 384, c.buttonY);
    frames(1);
    EXPECT_EQ(running(), c.scene);
    const auto calls = java->methodNames();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "hideMore"), 1);
    ASSERT_TRUE(server->waitForRequests(hits + 1));
    ASSERT_TRUE(stage::HttpClient::shared().waitFinished(10s));
    EXPECT_EQ(server->requests().size(), hits + 1);
    // Lifts both fingers so that the next round can put down ids 0 and 1 again.
    touchUp(0, 384, c.buttonY);
    touchUp(1, 384, c.buttonY);
    frames(1);
  }
  // The Java side is set for the whole process, so it is taken away again before the test ends.
  stage::setJavaSide(nullptr);
  expectNoMissingPicture();
}

}  // namespace
