#pragma once
// A misbehaving HTTP server on 127.0.0.1 for the robustness tests: it accepts connections and then
// hangs (reads, never answers), resets (closes with a TCP reset), answers bytes that are not HTTP, or
// floods: a 200 whose body of floodBytes bytes streams until done or the client hangs up (with a
// Content-Length, or ended by the close). It stops when destroyed; a hanging connection is dropped then.
//
//   RawServer server(RawServer::Mode::Hang);
//   setenv("ZUMIKO_ANALYTICS_HOST", server.hostPort().c_str(), 1);
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

class RawServer {
 public:
  enum class Mode { Hang, Reset, Garbage, Flood, FloodWithoutLength };
  explicit RawServer(Mode mode, std::size_t floodBytes = 0);
  ~RawServer();
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  int connections() const { return connections_.load(); }
  std::size_t bytesSent() const { return sent_.load(); }

 private:
  void serve();
  void answer(int fd);

  void flood(int fd);

  Mode mode_;
  std::size_t floodBytes_ = 0;
  std::atomic<std::size_t> sent_{0};
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};
