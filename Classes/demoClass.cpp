#include "demoClass.h"

#include <string>

#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/platform/JavaClasses.h"
#include "stage/platform/JavaSide.h"
#include "stage/platform/UserDefaults.h"

namespace {
constexpr const char* kStringArgument = "(Ljava/lang/String;)V";
}

void demoClass::callAppStatic(const char* method) {
  stage::javaSide().callStaticObject(kAppClass, method, kAppInstanceSignature);
}

void demoClass::getInstance() {
  stage::log("Open Web View......");
  callAppStatic("getInstance");
  stage::log("Back Key Click");
}

void demoClass::OrvoPromotion_ShowMoreButton() { callAppStatic("showMore"); }
void demoClass::OrvoPromotion_HideMoreButton() { callAppStatic("hideMore"); }

void demoClass::OrvoPromotion_ShowHomeScreenPopup(bool mainScreen) {
  callAppStatic(mainScreen ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() {
  // Before the application exists there is no one to show it. The bridge asks the engine, not the
  // game's application class, which stands above every scene that calls here.
  if (!stage::Application::instance()) return;
  stage::javaSide().callStaticVoid(stage::java::kActivity, "showInterstitialAd", "()V");
}

void demoClass::OpenMorePage() { stage::javaSide().callStaticVoid(stage::java::kActivity, "openMoreApps", "()V"); }

void demoClass::setMultiTouchOn(bool on) {
  // The Java method takes a String that it does not read: an empty one.
  stage::javaSide().callStaticVoidString(stage::java::kSurfaceView, on ? "multitouchon" : "multitouchoff",
                                         kStringArgument, "");
}

void demoClass::Show_Banner() {
  stage::javaSide().callStaticObjectThenVoid(kAppClass, "getAd", kAppInstanceSignature, "adshow", "()V");
}

void demoClass::Hide_Banner() {
  stage::javaSide().callStaticObjectThenVoid(kAppClass, "getAd", kAppInstanceSignature, "adhide", "()V");
}

void demoClass::My_LanguageCodeIs(int code) {
  stage::javaSide().callStaticVoidString(kAppClass, "call_multilang", kStringArgument, std::to_string(code));
}

void demoClass::ShowAdColonyAd() {
  stage::javaSide().callStaticVoid(stage::java::kVideoAdActivity, "showAdColonyVideoAd", "()V");
}

bool demoClass::isAdcolonyAdAvailable() {
  return stage::UserDefaults::shared().getBool("isAdColonyAdAvailable", false);
}
