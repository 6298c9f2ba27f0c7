// An analytics collector that hangs, resets the connection or answers garbage: the hit fails with
// its log lines, frames and scene changes go on while it is out, and nothing else notices.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "HelloWorld.h"
#include "RawServer.h"
#include "RobustTest.h"
#include "platform/HttpClient.h"

namespace {

using namespace std::chrono_literals;

class HttpAbuseTest : public RobustTest, public ::testing::WithParamInterface<RawServer::Mode> {
 protected:
  void TearDown() override {
    ::unsetenv("ZUMIKO_ANALYTICS_HOST");
    RobustTest::TearDown();
  }
};

TEST_P(HttpAbuseTest, TheHitFailsLoggedWhileTheGameGoesOn) {
  RawServer server(GetParam());
  ::setenv("ZUMIKO_ANALYTICS_HOST", server.hostPort().c_str(), 1);
  stage::HttpClient::shared().setTimeouts(500, 1500);
  boot();
  go(&HelloWorld::scene);  // its reporter sends the hit
  // The main menu answers at once, whatever the collector does: play leads on to the animal picker.
  tap(168, 194);
  frames(2);
  EXPECT_EQ(scene(), "ChooseViewScreen");
  ASSERT_TRUE(stage::HttpClient::shared().waitFinished(10s));
  frames(2);
  EXPECT_GE(server.connections(), 1);
  EXPECT_TRUE(logged("response failed"));
  EXPECT_TRUE(logged("error buffer: "));
  EXPECT_FALSE(logged("Success. Thank You"));
  EXPECT_EQ(scene(), "ChooseViewScreen");
}

INSTANTIATE_TEST_SUITE_P(Collector, HttpAbuseTest,
                         ::testing::Values(RawServer::Mode::Hang, RawServer::Mode::Reset, RawServer::Mode::Garbage),
                         [](const auto& info) {
                           switch (info.param) {
                             case RawServer::Mode::Hang:
                               return "Hangs";
                             case RawServer::Mode::Reset:
                               return "Resets";
                             default:
                               return "AnswersGarbage";
                           }
                         });

}  // namespace
