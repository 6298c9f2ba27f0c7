/*
 * Runs demoClass operations against a recording Java side and checks which Java methods they
 * reach, in what order and with what text. The fixture creates an application and installs a fresh
 * HostJavaSide before each test; an operation's calls land in that recorder, and the tests read
 * them back next to the logged lines. Other tests make the recorder lack a class or method, return
 * null or throw, to see how the operations carry on. Recorder and log both accumulate, so a test
 * that compares exact contents more than once has to clear or replace them in between.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GameApplication.h"
#include "StageTest.h"
#include "demoClass.h"
#include "stage/base/Log.h"
#include "stage/platform/HostJavaSide.h"
#include "stage/platform/JavaClasses.h"

namespace {

using stage::HostJavaSide;
using stage::JavaCall;

const std::string kApp = "com/quobrin/zumiko/Zumiko";
// JNI notation: no parameters, and the return value is an object of the kApp class.
const std::string kSelf = "()Lcom/quobrin/zumiko/Zumiko;";
// JNI notation for a method that takes one String and returns nothing.
const std::string kText = "(Ljava/lang/String;)V";

class Bridge : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // ShowFullScreenAd reaches Java only while an application exists, so its table row depends on
    // this object.
    app = std::make_unique<GameApplication>();  // not run: only there
    host = std::make_shared<HostJavaSide>();
    // The fixture keeps its own pointer to the installed recorder, so a test can prepare failures
    // and read the calls afterwards.
    stage::setJavaSide(host);
  }
  void TearDown() override {
    app.reset();
    StageTest::TearDown();
  }
  std::unique_ptr<GameApplication> app;
  std::shared_ptr<HostJavaSide> host;
};

// One call as the recorder should report it. The argument stays empty for methods without a
// parameter, and also where an empty string is passed, as with multitouchon.
struct Expected {
  std::string cls, method, sig;
  bool isStatic;
  std::string argument;
};

TEST_F(Bridge, EachOperationCallsItsJavaMethodOnce) {
  struct Case {
    const char* name;
    std::function<void()> op;
    // Compared index by index, so order counts: Show_Banner must get its object from the static
    // getAd before it calls adshow on it. An empty list demands that no call is made.
    std::vector<Expected> calls;
  };
  const Case cases[] = {
      {"getInstance", demoClass::getInstance, {{kApp, "getInstance", kSelf, true, ""}}},
      {"ShowMoreButton", demoClass::OrvoPromotion_ShowMoreButton, {{kApp, "showMore", kSelf, true, ""}}},
      {"HideMoreButton", demoClass::OrvoPromotion_HideMoreButton, {{kApp, "hideMore", kSelf, true, ""}}},
      {"popup true",
       [] { demoClass::OrvoPromotion_ShowHomeScreenPopup(true); },
       {{kApp, "mainScreenTrue", kSelf, true, ""}}},
      {"popup false",
       [] { demoClass::OrvoPromotion_ShowHomeScreenPopup(false); },
       {{kApp, "mainScreenFalse", kSelf, true, ""}}},
      {"ShowFullScreenAd",
       demoClass::ShowFullScreenAd,
       {{stage::java::kActivity, "showInterstitialAd", "()V", true, ""}}},
      {"OpenMorePage", demoClass::OpenMorePage, {{stage::java::kActivity, "openMoreApps", "()V", true, ""}}},
      {"multitouch on",
       [] { demoClass::setMultiTouchOn(true); },
       {{stage::java::kSurfaceView, "multitouchon", kText, true, ""}}},
      {"multitouch off",
       [] { demoClass::setMultiTouchOn(false); },
       {{stage::java::kSurfaceView, "multitouchoff", kText, true, ""}}},
      {"Show_Banner", demoClass::Show_Banner, {{kApp, "getAd", kSelf, true, ""}, {kApp, "adshow", "()V", false, ""}}},
      {"Hide_Banner", demoClass::Hide_Banner, {{kApp, "getAd", kSelf, true, ""}, {kApp, "adhide", "()V", false, ""}}},
      {"language 7", [] { demoClass::My_LanguageCodeIs(7); }, {{kApp, "call_multilang", kText, true, "7"}}},
      {"language -42", [] { demoClass::My_LanguageCodeIs(-42); }, {{kApp, "call_multilang", kText, true, "-42"}}},
      {"ShowAdColonyAd",
       demoClass::ShowAdColonyAd,
       {{stage::java::kVideoAdActivity, "showAdColonyVideoAd", "()V", true, ""}}},
      {"no-ops",
       [] {
         // These eight share one row because a call from any of them would already break the
         // expected count of zero.
         demoClass::LoadOrvoPromotion();
         demoClass::Initialize_AdmobBanner();
         demoClass::ShowAdmobBanner(true);
         demoClass::Open_Share_Sheet();
         demoClass::StartAnimation();
         demoClass::StopAnimation();
         demoClass::ConfigureAdColony();
         demoClass::isValidForAdColonyAd();
       },
       {}},
  };
  for (const auto& c : cases) {
    // All rows share one recorder; without clearing, the second row would find two calls where it
    // expects one.
    host->clearCalls();
    stage::clearLoggedLines();
    c.op();
    const auto calls = host->calls();
    // Must stop the test on a mismatch, since the loop below indexes the expected list by the
    // recorded count.
    ASSERT_EQ(calls.size(), c.calls.size()) << c.name;
    for (size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].classPath, c.calls[i].cls) << c.name;
      EXPECT_EQ(calls[i].method, c.calls[i].method) << c.name;
      EXPECT_EQ(calls[i].signature, c.calls[i].sig) << c.name;
      EXPECT_EQ(calls[i].isStatic, c.calls[i].isStatic) << c.name;
      EXPECT_EQ(calls[i].argument, c.calls[i].argument) << c.name;
    }
    // Every method exists on our Java side: nothing but getInstance's own lines is logged.
    for (const auto& line : stage::loggedLines()) EXPECT_EQ(line.find("JavaSide"), std::string::npos) << line;
  }
}

TEST_F(Bridge, GetInstanceLogsBothLinesAroundTheCallEvenWhenTheLookupFails) {
  demoClass::getInstance();
  // Exact comparison without clearing first, so the log has to be empty when the test begins.
  EXPECT_EQ(stage::loggedLines(), (std::vector<std::string>{"Open Web View......", "Back Key Click"}));

  // The first pass removes only getInstance and the second the whole class, because the two
  // lookups fail with different messages.
  for (const bool wholeClass : {false, true}) {
    auto lacking = std::make_shared<HostJavaSide>();
    if (wholeClass) {
      lacking->lackClass(kApp);
    } else {
      lacking->lackMethod(kApp, "getInstance");
    }
    // From here calls go to this recorder and no longer to the fixture's host.
    stage::setJavaSide(lacking);
    stage::clearLoggedLines();
    demoClass::getInstance();
    const auto lines = stage::loggedLines();
    // The two usual lines plus the lookup failure between them.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Open Web View......");
    EXPECT_NE(lines[1].find(wholeClass ? "Failed to find class" : "Failed to find method id"), std::string::npos);
    EXPECT_EQ(lines[2], "Back Key Click");
    EXPECT_TRUE(lacking->calls().empty());
    demoClass::OrvoPromotion_ShowMoreButton();  // later calls still go through where they can
    // With the class gone, showMore cannot be found either, so nothing is recorded; with only
    // getInstance gone, showMore is recorded once.
    EXPECT_EQ(lacking->calls().size(), wholeClass ? 0u : 1u);
  }
}

TEST_F(Bridge, NoFullScreenAdBeforeTheApplicationExists) {
  app.reset();
  demoClass::ShowFullScreenAd();
  EXPECT_TRUE(host->calls().empty());
}

TEST_F(Bridge, BannerShowsOnlyOnAnObjectThatGetAdReturned) {
  // Without an object there is nothing to call adshow or adhide on, so each operation ends after
  // getAd: two names instead of four.
  host->returnNull(kApp, "getAd");
  demoClass::Show_Banner();
  demoClass::Hide_Banner();
  EXPECT_EQ(host->methodNames(), (std::vector<std::string>{"getAd", "getAd"}));
}

TEST_F(Bridge, AThrowingJavaMethodDoesNotStopTheGame) {
  // The throwing call is still recorded, and mainScreenFalse after it shows that the exception
  // does not block the next call.
  host->throwFrom(kApp, "showMore");
  demoClass::OrvoPromotion_ShowMoreButton();
  demoClass::OrvoPromotion_ShowHomeScreenPopup(false);
  EXPECT_EQ(host->methodNames(), (std::vector<std::string>{"showMore", "mainScreenFalse"}));
}

}  // namespace
