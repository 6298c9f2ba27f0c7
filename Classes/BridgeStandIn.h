#pragma once
// Stand-in for the Java bridge's promotion and ad calls until the bridge class lands: the same calls,
// in the same order, straight to the Java side. Replaced by demoClass, then removed.
#include "platform/JavaClasses.h"
#include "platform/JavaSide.h"
#include "base/Log.h"

struct BridgeStandIn {
  static constexpr const char* kApp = "com/quobrin/zumiko/Zumiko";
  static constexpr const char* kSig = "()Lcom/quobrin/zumiko/Zumiko;";
  static void OrvoPromotion_ShowMoreButton() { stage::javaSide().callStaticObject(kApp, "showMore", kSig); }
  static void OrvoPromotion_HideMoreButton() { stage::javaSide().callStaticObject(kApp, "hideMore", kSig); }
  static void OrvoPromotion_ShowHomeScreenPopup(bool on) {
    stage::javaSide().callStaticObject(kApp, on ? "mainScreenTrue" : "mainScreenFalse", kSig);
  }
  static void ShowFullScreenAd() { stage::javaSide().callStaticVoid(stage::java::kActivity, "showInterstitialAd", "()V"); }
  static void getInstance() {
    stage::log("Open Web View......");
    stage::javaSide().callStaticObject(kApp, "getInstance", kSig);
    stage::log("Back Key Click");
  }
};
