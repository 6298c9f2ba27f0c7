/*
 * Feeds the game the notices that Java sends and checks what they leave behind. Banner text
 * becomes a pending request holding a scale, which takeBannerRequest hands over while lowering its
 * flag and peekBannerRequest only looks at. Video ad notices show a message box and store an
 * availability flag in UserDefaults, which demoClass reads back. Some notices are sent from a
 * second thread, so the tests also cover the handover between threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <fstream>
#include <sstream>
#include <thread>

#include "AndroidJNI.h"
#include "BannerNotice.h"
#include "GameGlobals.h"
#include "StageTest.h"
#include "demoClass.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/MessageBox.h"
#include "stage/platform/UserDefaults.h"

namespace {

class Notices : public StageTest {
 protected:
  // Reads the file itself rather than the values in memory, so a match proves the flag was
  // written. A file that cannot be opened gives an empty string.
  std::string storeText() const {
    std::ifstream in(writableDir() + stage::UserDefaults::kFileName);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(Notices, BannerTextGivesItsLeadingIntegerMinusOne) {
  struct Case {
    const char* text;
    const char* line;
    float scalePixels;
  };
  // Parsing skips leading white space, takes an optional sign and stops at the first non-digit: "
  // 42px" gives 42, hence 41. No digits count as 0, hence -1. Values beyond int are clamped, and
  // the lowest one must not wrap when 1 is subtracted: a wrap would turn it into a large positive
  // scale.
  const Case cases[] = {
      {"91", "91 View Scale", 90.0f},
      {"", "0 View Scale", -1.0f},
      {"abc", "0 View Scale", -1.0f},
      {nullptr, "0 View Scale", -1.0f},
      {"  42px", "42 View Scale", 41.0f},
      {"\t\n7", "7 View Scale", 6.0f},
      {"-5", "-5 View Scale", -6.0f},
      {"+7", "7 View Scale", 6.0f},
      {"- 5", "0 View Scale", -1.0f},
      {"250", "250 View Scale", 249.0f},
      {"99999999999", "2147483647 View Scale", 2147483646.0f},
      {"-99999999999", "-2147483648 View Scale", -2147483649.0f},
      {"0000000000000000000012", "12 View Scale", 11.0f},
  };
  for (const auto& c : cases) {
    stage::clearLoggedLines();
    AndroidJNI::ScaleMyView(c.text);
    // The null row needs a substitute name, as streaming a null char pointer is undefined.
    EXPECT_EQ(stage::loggedLines(), std::vector<std::string>{c.line}) << (c.text ? c.text : "null");
    // Taking lowers the flag, so the next row can only see a request raised by its own notice.
    const BannerRequest r = takeBannerRequest();
    EXPECT_TRUE(r.pending) << (c.text ? c.text : "null");
    EXPECT_FLOAT_EQ(r.scalePixels, c.scalePixels) << (c.text ? c.text : "null");
  }
}

TEST_F(Notices, LastBannerNoticeWinsAndIsTakenOnce) {
  zumiko::receiveBannerNotice("50");
  zumiko::receiveBannerNotice("80");
  BannerRequest r = takeBannerRequest();
  EXPECT_TRUE(r.pending);
  EXPECT_FLOAT_EQ(r.scalePixels, 79.0f);
  // A second take finds the flag down, but the value from "80" is still there.
  r = takeBannerRequest();
  EXPECT_FALSE(r.pending);
  EXPECT_FLOAT_EQ(r.scalePixels, 79.0f);
}

TEST_F(Notices, BannerNoticesFromAnotherThreadNeverTearValueFromFlag) {
  // Every notice the reader sees raised carries a value some notice sent; the last one stays.
  std::atomic<bool> done{false};
  // The texts 11, 21 and 61 become 10, 20 and 60, the only values the reader may see with the flag
  // up. The done flag is set after the last notice, so leaving the loop means "61" has arrived.
  std::thread notifier([&] {
    for (int i = 0; i < 5000; ++i) zumiko::receiveBannerNotice(i % 2 ? "11" : "21");
    zumiko::receiveBannerNotice("61");
    done = true;
  });
  int seen = 0;
  while (!done) {
    const BannerRequest r = takeBannerRequest();
    if (r.pending) {
      ++seen;
      ASSERT_TRUE(r.scalePixels == 10.0f || r.scalePixels == 20.0f || r.scalePixels == 60.0f) << r.scalePixels;
    }
  }
  notifier.join();
  const BannerRequest last = peekBannerRequest();
  EXPECT_FLOAT_EQ(last.scalePixels, 60.0f);
  // The loop may or may not have taken the last notice, so either a taken one or one still pending
  // satisfies this.
  EXPECT_GE(seen + (last.pending ? 1 : 0), 1);
}

TEST_F(Notices, VideoAdNoticesShowTheirBoxAndKeepTheFlagOnDisk) {
  EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());  // a fresh installation

  // Joined at once, so the notice comes from another thread but has finished before the checks.
  std::thread([] { AndroidJNI::isAdColonyAdAvailable(); }).join();
  EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
  EXPECT_NE(storeText().find("\"isAdColonyAdAvailable\":true"), std::string::npos);

  AndroidJNI::AdColonyVideoShown();
  EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
  EXPECT_NE(storeText().find("\"isAdColonyAdAvailable\":false"), std::string::npos);

  using Shown = stage::RecordingMessageBox::Shown;
  EXPECT_EQ(stage::RecordingMessageBox::shared()->shown(),
            (std::vector<Shown>{{"AdColony ad Available", "AdColony ad Available"},
                                {"AdColony Video Compelte", "AdColony Video Compelte"}}));
  // Neither notice touches the banner.
  EXPECT_FALSE(peekBannerRequest().pending);

  // The flag was false just before, so reading true after the reload depends on this notice having
  // reached the file.
  AndroidJNI::isAdColonyAdAvailable();
  stage::UserDefaults::shared().reload(stage::UserDefaults::shared().path());  // as a new run reads it
  EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
}

}  // namespace
