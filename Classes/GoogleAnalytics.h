#pragma once
// The analytics reporter: a layer that sends one screen-view hit, an HTTP GET with everything in the
// query, and logs the outcome. A scene builds it at set-up with plain `new` (the reporter hands its
// first reference to the autorelease pool, so the scene layer it is added to ends as its only
// owner), adds it and asks once. The request keeps the reporter alive until its completion has run,
// also when the scene is gone by then. Nothing waits for the hit and its outcome changes nothing.
//
//   auto* analytics = new GoogleAnalytics();
//   addChild(analytics);
//   analytics->call_google_analytics("HelloWorld");
#include <string>

#include "stage/scene/Layer.h"

namespace stage {
class HttpClient;
class HttpResponse;
class Scene;
}  // namespace stage

class GoogleAnalytics : public stage::Layer {
 public:
  GoogleAnalytics();
  ~GoogleAnalytics() override;

  static stage::Scene* scene();

  // The hit's URL for this screen name with the window size and the collector settings in use.
  static std::string hitUrl(const std::string& screenName);

  void call_google_analytics(const std::string& screenName);
  void onHttpRequestCompleted(stage::HttpClient* sender, stage::HttpResponse* response);

 private:
  void createActor() {}
};
