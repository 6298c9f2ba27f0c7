/*
 * Runs one background thread that accepts connections one at a time, reads each request's head,
 * records it and sends back the same prepared reply. The constructor opens the socket before the
 * thread starts, so the port can be used at once. The test and the thread share requests_, guarded
 * by mutex_, and the atomic stop_. Waits are cut into slices of at most 50 ms, so that a stop is
 * noticed soon.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace {

// Returns a listening descriptor that the caller must close, or -1 with port left as it was.
int listenOnLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below reads back which one.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(addr.sin_port);
  return fd;
}

std::string reasonFor(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

std::string LoopbackServer::Request::header(const std::string& name) const {
  for (const auto& h : headers) {
    // The match is exact, including case, and the colon test keeps "Host" from matching "Hostname:
    // x".
    if (h.size() > name.size() && h.compare(0, name.size(), name) == 0 && h[name.size()] == ':') {
      size_t start = name.size() + 1;
      while (start < h.size() && h[start] == ' ') ++start;
      return h.substr(start);
    }
  }
  return "";
}

LoopbackServer::LoopbackServer(Reply reply, std::chrono::seconds lifetime) : reply_(std::move(reply)) {
  listenFd_ = listenOnLoopback(port_);
  if (listenFd_ >= 0) {
    const auto until = std::chrono::steady_clock::now() + lifetime;
    thread_ = std::thread([this, until] { serve(until); });
  }
}

LoopbackServer::~LoopbackServer() {
  // The thread must end before the descriptor is closed, or it could poll a number already reused
  // for something else.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) ::close(listenFd_);
}

int LoopbackServer::closedPort() {
  int port = 0;
  int fd = listenOnLoopback(port);
  if (fd >= 0) ::close(fd);
  return port;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

bool LoopbackServer::waitForRequests(size_t n, std::chrono::milliseconds limit) const {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    {
      // The lock is dropped before the sleep, so the server thread can add its request meanwhile.
      std::lock_guard lock(mutex_);
      if (requests_.size() >= n) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

void LoopbackServer::serve(std::chrono::steady_clock::time_point until) {
  while (!stop_ && std::chrono::steady_clock::now() < until) {
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    answer(fd);
    ::close(fd);
  }
}

void LoopbackServer::answer(int fd) {
  std::string head;
  char buf[2048];
  // One read may bring only part of the head, so bytes are gathered up to the blank line.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && !stop_) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return;
    head.append(buf, static_cast<size_t>(n));
  }
  Request request;
  std::istringstream lines(head.substr(0, head.find("\r\n\r\n")));
  std::string line;
  std::getline(lines, request.line);
  if (!request.line.empty() && request.line.back() == '\r') request.line.pop_back();
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) request.headers.push_back(line);
  }
  {
    // Recorded before the delay, so waitForRequests can succeed while the client still waits for
    // its reply.
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  for (auto waited = std::chrono::milliseconds(0); waited < reply_.delay && !stop_;
       waited += std::chrono::milliseconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::string out = "HTTP/1.1 " + std::to_string(reply_.status) + " " + reasonFor(reply_.status) +
                    "\r\nContent-Length: " + std::to_string(reply_.body.size()) + "\r\nConnection: close\r\n\r\n" +
                    reply_.body;
  size_t sent = 0;
  while (sent < out.size()) {
    // MSG_NOSIGNAL turns a vanished client into an error return instead of a SIGPIPE that would
    // end the test process.
    const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
}
