/*
 * Runs the analytics reporter against a loopback HTTP server and checks the request it sends, the
 * lines it logs, the bytes it dumps and how long it lives. A test first points the host variable
 * at its server, because building the reporting scene asks for the hit at once. It then waits for
 * the HTTP client and runs one more frame, which delivers the answer to the reporter. The
 * reporter's destructor tells the tests about itself through two file-wide variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "GoogleAnalytics.h"
#include "LoopbackServer.h"
#include "StageTest.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/platform/HttpClient.h"
#include "stage/platform/StdoutWriter.h"
#include "stage/scene/Scene.h"

namespace {

using namespace std::chrono_literals;
using stage::Director;

// Counts the CountedReporter objects that have gone; SetUp puts it back to zero for each test.
int destroyed = 0;
// Not owned. It is null except while a test lends its own vector, and the test must set it back to
// null before that vector goes out of scope.
std::vector<std::string>* events = nullptr;

// Notes when it goes, next to the log lines it wrote.
class CountedReporter : public GoogleAnalytics {
 public:
  ~CountedReporter() override {
    ++destroyed;
    if (events) events->push_back("destroyed");
  }
};

class Analytics : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    setSurface(1080, 1920);  // the hit gives the design size, not the surface's
    ::setenv("ZUMIKO_ANALYTICS_PROPERTY", "UA-TEST-1", 1);
    stage::HttpClient::shared().setTimeouts(2000, 5000);
    destroyed = 0;
  }
  void TearDown() override {
    ::unsetenv("ZUMIKO_ANALYTICS_HOST");
    ::unsetenv("ZUMIKO_ANALYTICS_PROPERTY");
    StageTest::TearDown();
  }
  static void pointAt(const std::string& hostPort) { ::setenv("ZUMIKO_ANALYTICS_HOST", hostPort.c_str(), 1); }
  void frame() { frames(1); }
  // A scene whose layer holds a reporter that was asked for one hit.
  static stage::Scene* reportingScene(const std::string& screen) {
    stage::Scene* scene = stage::Scene::create();
    auto* layer = stage::Layer::create();
    scene->addChild(layer);
    auto* reporter = new CountedReporter();
    layer->addChild(reporter);
    reporter->call_google_analytics(screen);
    return scene;
  }
  // Frames until every hit has come back and been delivered.
  void untilDelivered() {
    // The wait covers only the network side. The answer is handed over in the frame that follows,
    // and only then does the outstanding count drop to zero. A failed ASSERT here leaves this
    // helper, not the test that called it.
    ASSERT_TRUE(stage::HttpClient::shared().waitFinished(10s));
    frame();
    EXPECT_EQ(stage::HttpClient::shared().outstanding(), 0u);
  }
  static std::vector<std::string> reportLines() {
    std::vector<std::string> out;
    // Keeps only the reporter's outcome lines, so other log output during the same frames does not
    // upset the exact line count that the caller compares.
    for (const auto& l : stage::loggedLines())
      if (l.find("completed") != std::string::npos || l.rfind("response ", 0) == 0 || l.rfind("error buffer", 0) == 0 ||
          l == "Success. Thank You")
        out.push_back(l);
    return out;
  }
};

TEST_F(Analytics, HitIsOneGetWithTheQueryByteForByte) {
  LoopbackServer server({200, "OK"});
  pointAt(server.hostPort());
  Director::instance().runWithScene(reportingScene("HelloWorld"));
  ASSERT_TRUE(server.waitForRequests(1));
  const auto seen = server.requests()[0];
  // The property set in SetUp shows up twice, as tid and at the end of cid. The cd value is the
  // name passed to call_google_analytics, and sr is the design size although the surface is
  // 1080x1920.
  EXPECT_EQ(seen.line,
            "GET /collect?v=1&ul=en-us&t=appview&sr=768x1024&an=Zumiko&a=448166238&tid=UA-TEST-1"
            "&aid=com.quobrin.zumiko&cid=ZumikoUA-TEST-1&_u=.sB&av=28.1&_v=ma1b3&cd=HelloWorld&qt=2500&z=185 HTTP/1.1");
  EXPECT_EQ(seen.header("Host"), server.hostPort());
  EXPECT_EQ(seen.header("Content-Length"), "");
  EXPECT_EQ(seen.header("Transfer-Encoding"), "");
  untilDelivered();
  EXPECT_EQ(server.requests().size(), 1u);  // one hit, never sent again
}

TEST_F(Analytics, OutcomeIsLoggedAndTheBodyDumpedByLength) {
  // The explicit length of 4 keeps the zero byte and what follows it; without it the string would
  // end after the "o". A dump that stopped at the zero byte would fail this case.
  const std::string binary("o\0k\xff", 4);
  struct Case {
    const char* name;
    int status;  // 0: nothing listens
    std::string body;
    std::vector<std::string> lines;
    std::string dump;  // expected standard output; "" for none
  };
  const Case cases[] = {
      {"200",
       200,
       binary,
       {"POST test1 completed", "response code: 200", "response code: HTTP Status Code: 200, tag = POST test1",
        "Success. Thank You"},
       "Http Test, dump data: " + binary + "\n"},
      {"500",
       500,
       "err",
       {"POST test1 completed", "response code: 500", "response code: HTTP Status Code: 500, tag = POST test1"},
       "Http Test, dump data: err\n"},
      {"refused",
       0,
       "",
       {"POST test1 completed", "response code: -1", "response code: HTTP Status Code: -1, tag = POST test1",
        "response failed", "error buffer: "},
       ""},
  };
  for (const auto& c : cases) {
    std::unique_ptr<LoopbackServer> server;
    // Status 0 starts no server and points the reporter at a closed port, so the connection is
    // refused and the client reports -1 in place of a status.
    if (c.status) {
      server = std::make_unique<LoopbackServer>(LoopbackServer::Reply{c.status, c.body});
      pointAt(server->hostPort());
    } else {
      pointAt("127.0.0.1:" + std::to_string(LoopbackServer::closedPort()));
    }
    // The cases share one fixture, so the director is reset by hand before each of them and given
    // its design size again before the scene runs.
    Director::resetForTests();
    Director::instance().view().setDesignResolutionSize(768, 1024, stage::ResolutionPolicy::ExactFit);
    Director::instance().runWithScene(reportingScene("Elephant_Bath"));
    // Cleared after the scene is set up and before the frame that delivers the answer, so the log
    // then holds this case's outcome and nothing from the set-up or the case before. The output
    // capture starts at the same point for the same reason.
    stage::clearLoggedLines();
    ::testing::internal::CaptureStdout();
    untilDelivered();
    ASSERT_TRUE(stage::StdoutWriter::shared().waitIdle(5s));  // the dump is written off the frame
    const std::string out = ::testing::internal::GetCapturedStdout();
    auto lines = reportLines();
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
    for (size_t i = 0; i < lines.size(); ++i) {
      // The error text comes from the HTTP client and may vary, so only the prefix is compared,
      // and the line must be longer than it.
      if (c.lines[i] == "error buffer: ") {
        EXPECT_GT(lines[i].size(), c.lines[i].size()) << "the client's error text";
        EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
      } else {
        EXPECT_EQ(lines[i], c.lines[i]) << c.name;
      }
    }
    EXPECT_EQ(out, c.dump) << c.name;
  }
}

TEST_F(Analytics, ReporterOutlivesItsSceneUntilTheAnswerArrives) {
  // The answer is held back for a second, which keeps the request open while the scene is replaced
  // and the next frames run.
  LoopbackServer server({200, "OK", 1000ms});
  pointAt(server.hostPort());
  std::vector<std::string> seen;
  // The destructor and the log observer write into the same vector, so their order in it is the
  // order in which things happened.
  events = &seen;
  stage::setLogObserver([&seen](const std::string& line) { seen.push_back(line); });
  Director::instance().runWithScene(reportingScene("Giraffe_Bath"));
  frame();
  Director::instance().replaceScene(stage::Scene::create());
  frame();
  frame();
  EXPECT_EQ(destroyed, 0);  // its scene is gone; its request still holds it
  ASSERT_TRUE(server.waitForRequests(1));
  untilDelivered();
  // Both hooks refer to the local vector, so they are taken away before it goes out of scope.
  stage::setLogObserver(nullptr);
  events = nullptr;
  EXPECT_EQ(destroyed, 1);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen.front(), "POST test1 completed");
  EXPECT_EQ(seen.back(), "destroyed");  // right after its completion
}

TEST_F(Analytics, SameSceneTwiceSendsTwoIdenticalHits) {
  LoopbackServer server({200, ""});
  pointAt(server.hostPort());
  Director::instance().runWithScene(reportingScene("ChooseViewScreen"));
  // The first scene is replaced before any frame has run. Its hit was already asked for while it
  // was being built, so two requests are still expected.
  Director::instance().replaceScene(reportingScene("ChooseViewScreen"));
  frame();
  ASSERT_TRUE(server.waitForRequests(2));
  untilDelivered();
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].line, requests[1].line);
  // The space at the end of the searched text closes the URL, which proves that no parameter
  // follows z.
  EXPECT_NE(requests[0].line.find("&cd=ChooseViewScreen&qt=2500&z=185 "), std::string::npos);
}

TEST_F(Analytics, ReporterBuiltByNewIsFreedWithItsScene) {
  stage::Scene* scene = GoogleAnalytics::scene();
  ASSERT_EQ(scene->childrenCount(), 1u);
  auto* reporter = dynamic_cast<GoogleAnalytics*>(scene->children()[0]);
  ASSERT_NE(reporter, nullptr);
  EXPECT_TRUE(reporter->isTouchEnabled());

  stage::Scene* counted = stage::Scene::create();
  // Nothing here releases the reference that came with new, so the final count of 1 shows that it
  // does not keep the reporter alive once the scene is gone.
  counted->addChild(new CountedReporter());
  Director::instance().runWithScene(counted);
  frame();
  EXPECT_EQ(destroyed, 0);
  Director::instance().replaceScene(stage::Scene::create());
  frame();
  EXPECT_EQ(destroyed, 1);  // no leak: the scene was its only lasting owner
}

}  // namespace
