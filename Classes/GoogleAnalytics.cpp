#include "GoogleAnalytics.h"

#include <memory>
#include <string>

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/platform/HttpClient.h"
#include "stage/platform/HttpCollector.h"
#include "stage/platform/StdoutWriter.h"
#include "stage/scene/Scene.h"

GoogleAnalytics::GoogleAnalytics() {
  Layer::init();
  setTouchEnabled(true);
  createActor();
  autorelease();  // built by `new`: whoever adds it becomes its owner
}

GoogleAnalytics::~GoogleAnalytics() = default;

stage::Scene* GoogleAnalytics::scene() {
  stage::Scene* scene = stage::Scene::create();
  scene->addChild(new GoogleAnalytics());
  return scene;
}

std::string GoogleAnalytics::hitUrl(const std::string& screenName) {
  const stage::Size win = stage::Director::instance().winSize();
  const std::string resolution =
      std::to_string(static_cast<int>(win.width)) + "x" + std::to_string(static_cast<int>(win.height));
  const std::string property = stage::analyticsProperty();
  const std::string app = ZUMIKO_APP_NAME;
  // Values go in as they are: the names and settings of this game need no percent-encoding.
  return "http://" + stage::analyticsHost() + "/collect?v=1&ul=en-us&t=appview&sr=" + resolution + "&an=" + app +
         "&a=448166238&tid=" + property + "&aid=" + ZUMIKO_APP_ID + "&cid=" + app + property +
         "&_u=.sB&av=" + ZUMIKO_APP_VERSION + "&_v=ma1b3&cd=" + screenName + "&qt=2500&z=185";
}

void GoogleAnalytics::call_google_analytics(const std::string& screenName) {
  auto request = std::make_shared<stage::HttpRequest>();
  request->setRequestType(stage::HttpRequest::Type::Get);
  request->setUrl(hitUrl(screenName));
  request->setTag("POST test1");
  request->setResponseCallback(this, &GoogleAnalytics::onHttpRequestCompleted);
  stage::HttpClient::shared().send(std::move(request));
}

void GoogleAnalytics::onHttpRequestCompleted(stage::HttpClient*, stage::HttpResponse* response) {
  if (!response) return;
  const std::string& tag = response->request()->tag();
  if (!tag.empty()) stage::log("%s completed", tag.c_str());

  const int code = static_cast<int>(response->responseCode());
  stage::log("response code: %d", code);
  const std::string status = "HTTP Status Code: " + std::to_string(code) + ", tag = " + tag;
  stage::log("response code: %s", status.c_str());
  if (code == 200) stage::log("Success. Thank You");

  if (!response->succeeded()) {
    stage::log("response failed");
    stage::log("error buffer: %s", response->errorText().c_str());
    return;
  }
  // The body goes to standard output byte for byte, NUL bytes included, from a writer thread so a slow
  // reader of the output never holds up the frame. The client keeps only the answer's first bytes.
  const auto& body = response->body();
  std::string dump = "Http Test, dump data: ";
  dump.append(body.data(), body.size());
  dump += '\n';
  stage::StdoutWriter::shared().write(std::move(dump));
}
