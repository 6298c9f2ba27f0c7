#pragma once
// Asynchronous HTTP on libcurl. Requests are performed one at a time, first in first out, on one worker
// thread, with a connect and a total time-out. Finished responses wait in a queue until the frame loop
// delivers them (deliverFinished; the shared client adds it as a frame hook, through the adder the
// director sets when it is made, so it runs right after the frame's scheduled callbacks): every
// completion runs exactly once, on the frame loop. Proxies from the environment are ignored, so a request goes exactly
// where its URL says. An answer costs bounded memory: its first bytes are kept as the body, the rest only counted, and
// an answer past the body limit ends the transfer as a failure.
//
//   stage::HttpClient::shared().send(request);  // returns at once
//   ...                                          // a later frame runs the request's callback
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "stage/platform/HttpRequest.h"
#include "stage/platform/HttpResponse.h"

namespace stage {

class HttpClient {
 public:
  static constexpr long kDefaultConnectTimeoutMs = 3000;
  static constexpr long kDefaultTotalTimeoutMs = 10000;
  static constexpr std::size_t kDefaultBodyKeepBytes = 64 * 1024;
  static constexpr std::size_t kDefaultBodyLimitBytes = 1024 * 1024;

  static HttpClient& shared();
  // How the shared client reaches the frame loop, which lives above it: a way to add a hook run once
  // per frame. The shared client's first send (and the first after a reset) adds its delivery with it.
  using FrameHookAdder = std::function<void(std::function<void()> hook)>;
  static void setFrameHookAdder(FrameHookAdder add);
  HttpClient();
  ~HttpClient();  // waits for the request under way; undelivered responses are dropped
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void send(std::shared_ptr<HttpRequest> request);
  void setTimeouts(long connectMs, long totalMs);
  // How much of an answer is kept as the body, and past how many bytes the transfer fails.
  void setBodyLimits(std::size_t keepBytes, std::size_t limitBytes);

  // Runs the callbacks of the responses finished so far, oldest first; returns how many ran.
  std::size_t deliverFinished();
  // Requests sent and not yet delivered.
  std::size_t outstanding() const;
  // Blocks until every sent request has finished (not delivered) or the limit passes; tests only.
  bool waitFinished(std::chrono::milliseconds limit) const;
  // Drops queued work and undelivered responses, back to the default time-outs and limits (between tests).
  void reset();

 private:
  struct Limits {
    long connectMs, totalMs;
    std::size_t bodyKeepBytes, bodyLimitBytes;
  };
  void run();
  std::shared_ptr<HttpResponse> perform(const std::shared_ptr<HttpRequest>& request, const Limits& limits);

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::deque<std::shared_ptr<HttpRequest>> pending_;
  std::deque<std::shared_ptr<HttpResponse>> finished_;
  std::size_t working_ = 0;  // 1 while the worker performs a request
  long connectMs_ = kDefaultConnectTimeoutMs;
  long totalMs_ = kDefaultTotalTimeoutMs;
  std::size_t bodyKeepBytes_ = kDefaultBodyKeepBytes;
  std::size_t bodyLimitBytes_ = kDefaultBodyLimitBytes;
  bool stopping_ = false;
  bool deliversOnFrames_ = false;  // the shared client: delivered by a frame hook of the director
  bool hooked_ = false;            // frame loop only
  std::thread worker_;
};

}  // namespace stage
