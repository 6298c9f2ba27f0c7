#pragma once
// The game's bridge to the Java side, outgoing: each operation calls one Java method through the
// engine's Java side. The app's activity class is "com/quobrin/zumiko/Zumiko"; the ad and surface
// classes belong to the engine's Java library. A method the Java side lacks is logged by the Java side
// and the operation returns as if it had been made. Static operations only; never instantiated.
//
//   demoClass::OrvoPromotion_HideMoreButton();
//   demoClass::OrvoPromotion_ShowHomeScreenPopup(false);
class demoClass {
 public:
  demoClass() = delete;

  static constexpr const char* kAppClass = "com/quobrin/zumiko/Zumiko";
  static constexpr const char* kAppInstanceSignature = "()Lcom/quobrin/zumiko/Zumiko;";

  // Called by the scenes.
  static void getInstance();  // the back key of the splash and the main menu
  static void OrvoPromotion_ShowMoreButton();
  static void OrvoPromotion_HideMoreButton();
  static void OrvoPromotion_ShowHomeScreenPopup(bool mainScreen);
  static void ShowFullScreenAd();

  // Reach Java services this game does not use.
  static void OpenMorePage();
  static void setMultiTouchOn(bool on);
  static void Show_Banner();
  static void Hide_Banner();
  static void My_LanguageCodeIs(int code);
  static void ShowAdColonyAd();
  static bool isAdcolonyAdAvailable();

  // Do nothing.
  static void LoadOrvoPromotion() {}
  static void Initialize_AdmobBanner() {}
  static void ShowAdmobBanner(bool) {}
  static void Open_Share_Sheet() {}
  static void StartAnimation() {}
  static void StopAnimation() {}
  static void ConfigureAdColony() {}
  static void isValidForAdColonyAd() {}

  // The static call shared by getInstance and the promotion operations: the result is dropped.
  static void callAppStatic(const char* method);
};
