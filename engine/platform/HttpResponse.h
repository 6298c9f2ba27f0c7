#pragma once
// The answer to an HttpRequest. "Succeeded" means the transport worked: a 404 or a 500 succeeded, with
// that status code. A request that failed (refused, unresolved, timed out) has succeeded() false, the
// client's error text, and the status code -1 when no status line arrived.
#include <memory>
#include <string>
#include <vector>

namespace stage {

class HttpRequest;

class HttpResponse {
 public:
  explicit HttpResponse(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}

  HttpRequest* request() const { return request_.get(); }
  long responseCode() const { return code_; }
  bool succeeded() const { return succeeded_; }
  const std::string& errorText() const { return error_; }
  // The first bytes of the answer (the client keeps a bounded prefix); bodyReceived counts them all.
  const std::vector<char>& body() const { return body_; }
  std::size_t bodyReceived() const { return received_; }

  void setResult(long code, bool succeeded, std::string error) {
    code_ = code;
    succeeded_ = succeeded;
    error_ = std::move(error);
  }
  std::vector<char>& mutableBody() { return body_; }
  void setBodyReceived(std::size_t bytes) { received_ = bytes; }

 private:
  std::shared_ptr<HttpRequest> request_;
  long code_ = -1;
  bool succeeded_ = false;
  std::string error_;
  std::vector<char> body_;
  std::size_t received_ = 0;
};

}  // namespace stage
