/*
 * Forwards banner texts to receiveBannerNotice and sends both video notices through one helper,
 * which differs only in the text shown and the flag stored.
 */
#include "AndroidJNI.h"

#include "BannerNotice.h"
#include "stage/platform/MessageBox.h"
#include "stage/platform/UserDefaults.h"

namespace {

// The text serves as both arguments of the message box.
void videoAdNotice(const char* text, bool available) {
  stage::MessageBox(text, text);
  auto& store = stage::UserDefaults::shared();
  store.setBool("isAdColonyAdAvailable", available);
  store.flush();
}

}  // namespace

void AndroidJNI::ScaleMyView(const char* text) { zumiko::receiveBannerNotice(text); }
void AndroidJNI::isAdColonyAdAvailable() { videoAdNotice("AdColony ad Available", true); }
void AndroidJNI::AdColonyVideoShown() { videoAdNotice("AdColony Video Compelte", false); }
