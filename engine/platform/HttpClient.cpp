#include "stage/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "stage/base/ProcessReset.h"

namespace stage {
namespace {

// Keeps the first bytes of the answer and counts the rest; past the limit it stops the transfer.
struct BodySink {
  std::vector<char>* body;
  std::size_t keep, limit, received = 0;
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const std::size_t n = size * count;
  sink->received += n;
  if (sink->received > sink->limit) return 0;  // the client reports a write error: the transfer ends
  const std::size_t room = sink->keep - std::min(sink->keep, sink->body->size());
  sink->body->insert(sink->body->end(), data, data + std::min(n, room));
  return n;
}

void initCurlOnce() {
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

HttpClient::FrameHookAdder& frameHookAdder() {
  static HttpClient::FrameHookAdder add;
  return add;
}

}  // namespace

void HttpClient::setFrameHookAdder(FrameHookAdder add) { frameHookAdder() = std::move(add); }

HttpClient& HttpClient::shared() {
  // Never destroyed: responses still queued at exit would release their targets after the engine is gone.
  static HttpClient* client = [] {
    ProcessReset::add([] { shared().reset(); });  // the director forgot the delivery hook too
    auto* c = new HttpClient;
    c->deliversOnFrames_ = true;
    return c;
  }();
  return *client;
}

HttpClient::HttpClient() { initCurlOnce(); }

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    pending_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void HttpClient::send(std::shared_ptr<HttpRequest> request) {
  if (!request) return;
  if (deliversOnFrames_ && !hooked_ && frameHookAdder()) {
    // The frame runs the delivery right after the scheduled callbacks.
    frameHookAdder()([this] { deliverFinished(); });
    hooked_ = true;
  }
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(request));
    if (!worker_.joinable()) {
      stopping_ = false;
      worker_ = std::thread([this] { run(); });
    }
  }
  changed_.notify_all();
}

void HttpClient::setTimeouts(long connectMs, long totalMs) {
  std::lock_guard lock(mutex_);
  connectMs_ = connectMs;
  totalMs_ = totalMs;
}

void HttpClient::setBodyLimits(std::size_t keepBytes, std::size_t limitBytes) {
  std::lock_guard lock(mutex_);
  bodyKeepBytes_ = keepBytes;
  bodyLimitBytes_ = std::max(keepBytes, limitBytes);
}

void HttpClient::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (pending_.empty()) return;  // stopping
    auto request = std::move(pending_.front());
    pending_.pop_front();
    ++working_;
    const Limits limits{connectMs_, totalMs_, bodyKeepBytes_, bodyLimitBytes_};
    lock.unlock();
    auto response = perform(request, limits);
    request.reset();  // the response holds it: the frame loop drops the last reference
    lock.lock();
    finished_.push_back(std::move(response));
    --working_;
    changed_.notify_all();
  }
}

std::shared_ptr<HttpResponse> HttpClient::perform(const std::shared_ptr<HttpRequest>& request, const Limits& limits) {
  auto response = std::make_shared<HttpResponse>(request);
  CURL* curl = curl_easy_init();
  if (!curl) {
    response->setResult(-1, false, "cannot start a transfer");
    return response;
  }
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, request->url().c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);  // the URL goes out as written
  curl_easy_setopt(curl, CURLOPT_PROXY, "");       // never through a proxy of the environment
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalMs);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  BodySink sink{&response->mutableBody(), limits.bodyKeepBytes, limits.bodyLimitBytes};
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  // An answer that announces its length past the limit is refused before its body comes.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bodyLimitBytes));
  const CURLcode result = curl_easy_perform(curl);
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  curl_easy_cleanup(curl);
  if (code == 0) code = -1;  // no status line arrived
  response->setBodyReceived(sink.received);
  if (result == CURLE_OK) {
    response->setResult(code, true, "");
  } else if (result == CURLE_FILESIZE_EXCEEDED || sink.received > limits.bodyLimitBytes) {
    response->setResult(code, false, "answer larger than " + std::to_string(limits.bodyLimitBytes) + " bytes");
  } else {
    response->setResult(code, false, *error ? error : curl_easy_strerror(result));
  }
  return response;
}

std::size_t HttpClient::deliverFinished() {
  std::deque<std::shared_ptr<HttpResponse>> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(finished_);
  }
  for (auto& response : ready) {
    if (const auto& callback = response->request()->callback()) callback(this, response.get());
    response.reset();  // the request and the reference to its target go now
  }
  return ready.size();
}

std::size_t HttpClient::outstanding() const {
  std::lock_guard lock(mutex_);
  return pending_.size() + working_ + finished_.size();
}

bool HttpClient::waitFinished(std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [this] { return pending_.empty() && working_ == 0; });
}

void HttpClient::reset() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    pending_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  std::deque<std::shared_ptr<HttpResponse>> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(finished_);
    stopping_ = false;
    hooked_ = false;
    connectMs_ = kDefaultConnectTimeoutMs;
    totalMs_ = kDefaultTotalTimeoutMs;
    bodyKeepBytes_ = kDefaultBodyKeepBytes;
    bodyLimitBytes_ = kDefaultBodyLimitBytes;
  }
}

}  // namespace stage
