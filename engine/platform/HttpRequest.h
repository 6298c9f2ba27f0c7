#pragma once
// One HTTP request for the HttpClient: a GET of a URL (sent exactly as given, never re-encoded), a tag
// that only shows in logs, and a completion target. The request retains its target until the request
// itself is destroyed, which happens on the frame loop after the completion has run, so a reporter
// whose scene is gone still receives its answer and is freed after it.
//
//   auto request = std::make_shared<stage::HttpRequest>();
//   request->setUrl(url);
//   request->setTag("POST test1");
//   request->setResponseCallback(this, &GoogleAnalytics::onHttpRequestCompleted);
//   stage::HttpClient::shared().send(request);
#include <functional>
#include <memory>
#include <string>

namespace stage {

class HttpClient;
class HttpResponse;

class HttpRequest {
 public:
  enum class Type { Get };
  using Callback = std::function<void(HttpClient*, HttpResponse*)>;

  void setRequestType(Type type) { type_ = type; }
  Type requestType() const { return type_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  const std::string& url() const { return url_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& tag() const { return tag_; }

  // T is reference counted (retain/release): the request holds one reference while it lives.
  template <class T>
  void setResponseCallback(T* target, void (T::*member)(HttpClient*, HttpResponse*)) {
    target->retain();
    keepTarget_ = std::shared_ptr<void>(static_cast<void*>(target), [](void* p) { static_cast<T*>(p)->release(); });
    callback_ = [target, member](HttpClient* client, HttpResponse* response) { (target->*member)(client, response); };
  }
  // A plain function as completion (tests, engine code with no target to keep alive).
  void setResponseCallback(Callback callback) {
    keepTarget_.reset();
    callback_ = std::move(callback);
  }
  const Callback& callback() const { return callback_; }

 private:
  Type type_ = Type::Get;
  std::string url_, tag_;
  Callback callback_;
  std::shared_ptr<void> keepTarget_;  // declared last: dropped after the callback that uses it
};

}  // namespace stage
