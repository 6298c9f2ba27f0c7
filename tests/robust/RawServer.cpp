/*
 * Opens a loopback listener in the constructor and runs one background thread that accepts clients
 * and treats each according to the mode. Clients are answered one after another on that thread, so
 * a running flood delays the next accept, while hung connections are just collected. The stop flag
 * and counters are atomic because the owner's thread touches them meanwhile. The destructor sets
 * the flag and joins before closing the listener, which the thread polls until then.
 */
#include "RawServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

RawServer::RawServer(Mode mode, std::size_t floodBytes) : mode_(mode), floodBytes_(floodBytes) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below reads it back for hostPort().
  addr.sin_port = 0;
  ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::listen(listenFd_, 8);
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

RawServer::~RawServer() {
  stop_ = true;
  thread_.join();
  ::close(listenFd_);
}

void RawServer::serve() {
  std::vector<int> held;  // hanging connections, closed at the end
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 20 ms timeout bounds how long an idle server takes to notice stop_.
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    ++connections_;
    if (mode_ == Mode::Hang) {
      held.push_back(fd);
    } else {
      answer(fd);
    }
  }
  for (int fd : held) ::close(fd);
}

void RawServer::answer(int fd) {
  // Read the request's head first, so the client is waiting for the reply.
  char buf[4096];
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, 1000) > 0) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    (void)n;
  }
  if (mode_ == Mode::Flood || mode_ == Mode::FloodWithoutLength) {
    flood(fd);
  } else if (mode_ == Mode::Reset) {
    linger hard{1, 0};  // close at once with a reset, not a clean end
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  } else {
    static const unsigned char kGarbage[] = {0x00, 0xff, 0x13, 'G',  'A',  'R',  'B',  'A', 'G',
                                             'E',  0x80, '\r', '\n', '\r', '\n', 0xfe, 0x01};
    const ssize_t n = ::write(fd, kGarbage, sizeof kGarbage);
    (void)n;
  }
  ::close(fd);
}

void RawServer::flood(int fd) {
  std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
  if (mode_ == Mode::Flood) head += "Content-Length: " + std::to_string(floodBytes_) + "\r\n";
  head += "\r\n";
  // MSG_NOSIGNAL makes a send to a departed client return an error instead of raising SIGPIPE,
  // which would end the process.
  if (::send(fd, head.data(), head.size(), MSG_NOSIGNAL) < 0) return;
  std::vector<char> chunk(64 * 1024);
  // The pattern restarts with every send: 65536 % 26 is 16, so a full chunk ends in 'p' and 'a'
  // follows.
  for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>('a' + i % 26);
  std::size_t left = floodBytes_;
  while (left > 0 && !stop_) {
    const ssize_t n = ::send(fd, chunk.data(), std::min(left, chunk.size()), MSG_NOSIGNAL);
    if (n <= 0) return;  // the client hung up
    left -= static_cast<std::size_t>(n);
    sent_ += static_cast<std::size_t>(n);
  }
}
