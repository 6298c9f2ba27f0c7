// An analytics collector that hangs, resets the connection, answers garbage or floods: the hit fails
// with its log lines (or dumps a bounded prefix), frames and scene changes go on while it is out, and
// nothing else notices.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "HelloWorld.h"
#include "RawServer.h"
#include "RobustTest.h"
#include "stage/platform/HttpClient.h"
#include "stage/platform/StdoutWriter.h"

namespace {

using namespace std::chrono_literals;

class HttpAbuseTestBase : public RobustTest {
 protected:
  void TearDown() override {
    ::unsetenv("ZUMIKO_ANALYTICS_HOST");
    RobustTest::TearDown();
  }
};

class HttpAbuseTest : public HttpAbuseTestBase, public ::testing::WithParamInterface<RawServer::Mode> {};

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
                         [](const auto& row) {
                           switch (row.param) {
                             case RawServer::Mode::Hang:
                               return "Hangs";
                             case RawServer::Mode::Reset:
                               return "Resets";
                             default:
                               return "AnswersGarbage";
                           }
                         });

// An answer far past what a hit needs: the first 64 KiB are kept for the dump, and the transfer stops
// past the client's limit whether the collector announces the length or not.
struct BigAnswer {
  const char* name;
  RawServer::Mode mode;
  std::size_t bytes;
  bool succeeds;
};

constexpr std::size_t kKept = stage::HttpClient::kDefaultBodyKeepBytes;
constexpr std::size_t kLimit = stage::HttpClient::kDefaultBodyLimitBytes;

const BigAnswer kBigAnswers[] = {
    {"JustPastTheKeptPrefix", RawServer::Mode::Flood, kKept + 100, true},
    {"PastTheLimitAnnounced", RawServer::Mode::Flood, 32 * kLimit, false},
    {"PastTheLimitUnannounced", RawServer::Mode::FloodWithoutLength, 32 * kLimit, false},
};

// What the flooding collector sends first: its 64 KiB chunk of the alphabet.
std::string floodPrefix() {
  std::string s(kKept, ' ');
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>('a' + i % 26);
  return s;
}

class BigAnswerTest : public HttpAbuseTestBase, public ::testing::WithParamInterface<BigAnswer> {};

TEST_P(BigAnswerTest, KeepsABoundedPrefixAndLogsTheStatedLines) {
  const BigAnswer& c = GetParam();
  RawServer server(c.mode, c.bytes);
  ::setenv("ZUMIKO_ANALYTICS_HOST", server.hostPort().c_str(), 1);
  boot();
  ::testing::internal::CaptureStdout();
  go(&HelloWorld::scene);  // its reporter sends the hit
  ASSERT_TRUE(stage::HttpClient::shared().waitFinished(10s));
  frames(2);
  ASSERT_TRUE(stage::StdoutWriter::shared().waitIdle(5s));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(logged("POST test1 completed"));
  EXPECT_TRUE(logged("response code: 200"));
  EXPECT_TRUE(logged("response code: HTTP Status Code: 200, tag = POST test1"));
  EXPECT_TRUE(logged("Success. Thank You"));
  if (c.succeeds) {
    EXPECT_FALSE(logged("response failed"));
    EXPECT_TRUE(out == "Http Test, dump data: " + floodPrefix() + "\n") << out.size() << " bytes dumped";
  } else {
    EXPECT_TRUE(logged("response failed"));
    EXPECT_TRUE(logged("error buffer: answer larger than " + std::to_string(kLimit) + " bytes"));
    EXPECT_EQ(out.find("dump data"), std::string::npos);
    EXPECT_LT(server.bytesSent(), c.bytes / 2) << "the transfer went on";
  }
  EXPECT_EQ(scene(), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(Collector, BigAnswerTest, ::testing::ValuesIn(kBigAnswers),
                         [](const auto& row) { return std::string(row.param.name); });

// Whatever is readable on fd now, appended to out.
void drainInto(int fd, std::string& out) {
  char buf[16384];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
}

TEST_F(HttpAbuseTestBase, AReaderOfTheOutputThatNeverReadsHoldsUpNoFrame) {
  RawServer server(RawServer::Mode::Flood, kKept);  // a dump bigger than a pipe holds
  ::setenv("ZUMIKO_ANALYTICS_HOST", server.hostPort().c_str(), 1);
  boot();
  std::fflush(stdout);
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
  const int savedOut = ::dup(1);
  ::dup2(pipeFds[1], 1);
  // If the frames stall on the full pipe, the watchdog drains it after a while so the test can end.
  std::atomic<bool> done{false}, rescued{false};
  std::string out;
  std::thread watchdog([&] {
    for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(50ms);
    if (done) return;
    rescued = true;
    std::string mine;
    while (!done) {
      drainInto(pipeFds[0], mine);
      std::this_thread::sleep_for(5ms);
    }
    out = mine;
  });
  go(&HelloWorld::scene);
  if (stage::HttpClient::shared().waitFinished(10s)) frames(3);  // the answer is delivered and dumped
  done = true;
  watchdog.join();
  // Now read the dump and put the output back.
  for (int i = 0; i < 500; ++i) {
    drainInto(pipeFds[0], out);
    if (stage::StdoutWriter::shared().waitIdle(10ms)) break;
  }
  drainInto(pipeFds[0], out);
  ::dup2(savedOut, 1);
  ::close(savedOut);
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
  EXPECT_FALSE(rescued) << "a frame waited on the output";
  EXPECT_TRUE(out == "Http Test, dump data: " + floodPrefix() + "\n") << out.size() << " bytes dumped";
}

}  // namespace
