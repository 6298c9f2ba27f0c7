#pragma once
// A misbehaving HTTP server on 127.0.0.1 for the robustness tests: it accepts connections and then
// hangs (reads, never answers), resets (closes with a TCP reset), or answers bytes that are not HTTP.
// It stops when destroyed; a hanging connection is dropped then.
//
//   RawServer server(RawServer::Mode::Hang);
//   setenv("ZUMIKO_ANALYTICS_HOST", server.hostPort().c_str(), 1);
#include <atomic>
#include <string>
#include <thread>

class RawServer {
 public:
  enum class Mode { Hang, Reset, Garbage };
  explicit RawServer(Mode mode);
  ~RawServer();
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  int connections() const { return connections_.load(); }

 private:
  void serve();
  void answer(int fd);

  Mode mode_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};
