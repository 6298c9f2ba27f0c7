#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <utility>

#include "base/ProcessReset.h"
#include "core/Director.h"

namespace stage {
namespace {

size_t appendBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::vector<char>*>(user);
  body->insert(body->end(), data, data + size * count);
  return size * count;
}

void initCurlOnce() {
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

}  // namespace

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
  if (deliversOnFrames_ && !hooked_) {
    // The director's frame runs the delivery right after the scheduled callbacks.
    Director::instance().addFrameHook([this] { deliverFinished(); });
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

void HttpClient::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (pending_.empty()) return;  // stopping
    auto request = std::move(pending_.front());
    pending_.pop_front();
    ++working_;
    const long connectMs = connectMs_, totalMs = totalMs_;
    lock.unlock();
    auto response = perform(request, connectMs, totalMs);
    request.reset();  // the response holds it: the frame loop drops the last reference
    lock.lock();
    finished_.push_back(std::move(response));
    --working_;
    changed_.notify_all();
  }
}

std::shared_ptr<HttpResponse> HttpClient::perform(const std::shared_ptr<HttpRequest>& request, long connectMs,
                                                  long totalMs) {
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
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalMs);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response->mutableBody());
  const CURLcode result = curl_easy_perform(curl);
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  curl_easy_cleanup(curl);
  if (code == 0) code = -1;  // no status line arrived
  if (result == CURLE_OK) {
    response->setResult(code, true, "");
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
  }
}

}  // namespace stage
