/*
 * Sends requests to a small server on this machine and checks what the response callbacks report.
 * A test sends, blocks in waitFinished until the transfers are over, and then calls
 * deliverFinished, which runs the callbacks on the calling thread; with the shared client a frame
 * of the Director does the delivering. The callbacks write into locals of the test, so those must
 * outlive the delivery. One further test covers the analytics host and property, which the
 * environment can override.
 */
#include <gtest/gtest.h>

#include <thread>

#include "LoopbackServer.h"
#include "stage/core/Director.h"
#include "stage/platform/HttpClient.h"
#include "stage/platform/HttpCollector.h"

namespace {

using namespace std::chrono_literals;
using stage::HttpClient;
using stage::HttpRequest;
using stage::HttpResponse;

// code starts at 0, which no case expects, so a callback that never ran cannot pass for a result.
// calls is a count and not a flag, so that a second completion shows.
struct Outcome {
  long code = 0;
  bool succeeded = false;
  std::string error, body, tag;
  std::thread::id thread;
  int calls = 0;
};

class Http : public ::testing::Test {
 protected:
  void SetUp() override { client.setTimeouts(2000, 4000); }

  std::shared_ptr<HttpRequest> request(const std::string& url, Outcome& out, const std::string& tag = "t") {
    auto r = std::make_shared<HttpRequest>();
    r->setUrl(url);
    r->setTag(tag);
    // out is captured by reference, so the Outcome has to live until the request has been
    // delivered.
    r->setResponseCallback([&out](HttpClient*, HttpResponse* response) {
      out.code = response->responseCode();
      out.succeeded = response->succeeded();
      out.error = response->errorText();
      out.body.assign(response->body().begin(), response->body().end());
      out.tag = response->request()->tag();
      out.thread = std::this_thread::get_id();
      ++out.calls;
    });
    return r;
  }
  // The frame loop's part: deliver until everything sent has come back.
  void deliverAll() {
    // Waiting comes first, since deliverFinished hands over what has finished. A failed ASSERT
    // leaves only this helper; the calling test carries on.
    ASSERT_TRUE(client.waitFinished(10s));
    client.deliverFinished();
    EXPECT_EQ(client.outstanding(), 0u);
  }

  HttpClient client;
};

TEST_F(Http, StatusCodesPassThroughAndTransportFailuresAreFailures) {
  // The length is given because the constructor would otherwise stop at the zero byte and keep
  // only the a.
  const std::string withNul("a\0b\xff", 4);
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool listening;
    std::chrono::milliseconds delay;
    long code;
    // True means that a reply arrived, whatever its status: 500 and 404 succeed with their own
    // code, while a refused or late transfer fails with -1.
    bool succeeded;
  };
  const Case cases[] = {
      {"ok with binary body", 200, withNul, true, 0ms, 200, true},
      {"server error", 500, "oops", true, 0ms, 500, true},
      {"not found", 404, "", true, 0ms, 404, true},
      {"refused", 0, "", false, 0ms, -1, false},
      {"timed out", 200, "late", true, 3000ms, -1, false},
  };
  // Tighter than the values of SetUp, so that the reply delayed by 3000 ms runs into a limit soon.
  client.setTimeouts(1000, 500);
  for (const auto& c : cases) {
    std::unique_ptr<LoopbackServer> server;
    // The refused row uses this port as it is, with no server started; the other rows replace it
    // with their server's port.
    int port = LoopbackServer::closedPort();
    if (c.listening) {
      server = std::make_unique<LoopbackServer>(LoopbackServer::Reply{c.status, c.body, c.delay});
      port = server->port();
    }
    Outcome out;
    client.send(request("http://127.0.0.1:" + std::to_string(port) + "/x", out));
    deliverAll();
    EXPECT_EQ(out.calls, 1) << c.name;
    EXPECT_EQ(out.code, c.code) << c.name;
    EXPECT_EQ(out.succeeded, c.succeeded) << c.name;
    if (c.succeeded) {
      EXPECT_EQ(out.body, c.body) << c.name;
      EXPECT_EQ(out.error, "") << c.name;
    } else {
      EXPECT_FALSE(out.error.empty()) << c.name;
    }
  }
}

TEST_F(Http, CompletionRunsOnceOnTheDeliveringThreadInSendingOrder) {
  LoopbackServer server({200, "OK"});
  std::vector<std::string> order;
  for (const char* tag : {"first", "second", "third"}) {
    auto r = std::make_shared<HttpRequest>();
    r->setUrl("http://" + server.hostPort() + "/" + tag);
    r->setTag(tag);
    r->setResponseCallback(
        [&order](HttpClient*, HttpResponse* response) { order.push_back(response->request()->tag()); });
    client.send(r);
  }
  ASSERT_TRUE(client.waitFinished(10s));
  EXPECT_TRUE(order.empty());  // nothing runs until the frame loop delivers
  EXPECT_EQ(client.deliverFinished(), 3u);
  EXPECT_EQ(client.deliverFinished(), 0u);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].line, "GET /first HTTP/1.1");
  EXPECT_EQ(seen[2].line, "GET /third HTTP/1.1");

  Outcome out;
  const auto self = std::this_thread::get_id();
  client.send(request("http://" + server.hostPort() + "/", out));
  deliverAll();
  EXPECT_EQ(out.thread, self);
}

TEST_F(Http, UrlGoesOutAsWrittenWithAPlainGet) {
  LoopbackServer server({200, ""});
  Outcome out;
  // Holds what a URL library might tidy up: %41 could become A and ./../ could be folded away. The
  // request line must carry both unchanged.
  const std::string target = "/collect?v=1&cd=Hello%41World&a=./../x&z=185";
  client.send(request("http://" + server.hostPort() + target, out));
  deliverAll();
  ASSERT_EQ(server.requests().size(), 1u);
  const auto seen = server.requests()[0];
  EXPECT_EQ(seen.line, "GET " + target + " HTTP/1.1");
  EXPECT_EQ(seen.header("Host"), server.hostPort());
  EXPECT_EQ(seen.header("Content-Length"), "");
  EXPECT_EQ(seen.header("Transfer-Encoding"), "");
}

// Counts references like an engine object.
struct Target {
  int refs = 1, completions = 0, refsDuringCompletion = 0;
  void retain() { ++refs; }
  void release() { --refs; }
  void done(HttpClient*, HttpResponse*) {
    ++completions;
    // Taken while the callback runs, so it tells a release before the completion from one after
    // it.
    refsDuringCompletion = refs;
  }
};

TEST_F(Http, RequestKeepsItsTargetUntilTheRequestIsGone) {
  LoopbackServer server({200, "OK", 200ms});
  Target target;
  {
    auto r = std::make_shared<HttpRequest>();
    r->setUrl("http://" + server.hostPort() + "/");
    r->setResponseCallback(&target, &Target::done);
    // Once r goes out of scope the client's hold keeps the request alive. The target's count goes
    // from 1 to 2 with the request's retain, to 1 with the owner's release and to 0 after
    // delivery.
    client.send(r);
  }
  target.release();  // the target's owner lets go while the request is under way
  EXPECT_EQ(target.refs, 1);
  ASSERT_TRUE(client.waitFinished(10s));
  EXPECT_EQ(target.refs, 1);  // still held by the finished, undelivered request
  client.deliverFinished();
  EXPECT_EQ(target.completions, 1);
  EXPECT_EQ(target.refsDuringCompletion, 1);
  EXPECT_EQ(target.refs, 0);  // released right after its completion
}

TEST(HttpCollector, EnvironmentOverridesTheBuildSettings) {
  ::setenv("ZUMIKO_ANALYTICS_HOST", "127.0.0.1:5555", 1);
  ::setenv("ZUMIKO_ANALYTICS_PROPERTY", "UA-TEST-1", 1);
  EXPECT_EQ(stage::analyticsHost(), "127.0.0.1:5555");
  EXPECT_EQ(stage::analyticsProperty(), "UA-TEST-1");
  ::unsetenv("ZUMIKO_ANALYTICS_HOST");
  ::unsetenv("ZUMIKO_ANALYTICS_PROPERTY");
  EXPECT_EQ(stage::analyticsHost().rfind("127.", 0), 0u);  // the default stays on this machine
  EXPECT_FALSE(stage::analyticsProperty().empty());
}

}  // namespace

namespace {

TEST(HttpOnFrames, SharedClientDeliversInsideAFrameOfTheDirector) {
  stage::Director::resetForTests();
  LoopbackServer server({200, "OK"});
  auto& client = HttpClient::shared();
  int calls = 0;
  auto r = std::make_shared<HttpRequest>();
  r->setUrl("http://" + server.hostPort() + "/");
  r->setResponseCallback([&](HttpClient*, HttpResponse*) { ++calls; });
  client.send(r);
  // With the test's own pointer gone, the callback can run later only if the client kept the
  // request.
  r.reset();
  ASSERT_TRUE(client.waitFinished(10s));
  EXPECT_EQ(calls, 0);
  stage::Director::instance().drawFrame(1.0f / 60);
  EXPECT_EQ(calls, 1);  // the next frame delivers it
  stage::Director::instance().drawFrame(1.0f / 60);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.outstanding(), 0u);
  stage::Director::resetForTests();
}

}  // namespace
