#pragma once
// A tiny HTTP server for tests, on 127.0.0.1 with a free port. It answers every request with the reply
// it is given (status, body, optional delay), records each request's head, and stops by itself after
// its lifetime or when destroyed, whichever comes first.
//
//   LoopbackServer server({200, "OK"});
//   setenv("ZUMIKO_ANALYTICS_HOST", server.hostPort().c_str(), 1);
//   ... ASSERT_TRUE(server.waitForRequests(1));
//   EXPECT_EQ(server.requests()[0].line, "GET /collect?... HTTP/1.1");
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
  };
  struct Request {
    std::string line;                                   // "GET /path?query HTTP/1.1"
    std::vector<std::string> headers;                   // "Name: value", as sent
    std::string header(const std::string& name) const;  // value of the first header of that name, or ""
  };

  explicit LoopbackServer(Reply reply, std::chrono::seconds lifetime = std::chrono::seconds(20));
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  std::vector<Request> requests() const;
  // True once n requests have arrived (their heads read), false after the limit.
  bool waitForRequests(size_t n, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;

  // A port on 127.0.0.1 where nothing listens (bound once, then closed).
  static int closedPort();

 private:
  void serve(std::chrono::steady_clock::time_point until);
  void answer(int fd);

  Reply reply_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::thread thread_;
};
