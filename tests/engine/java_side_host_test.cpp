/*
 * Checks how HostJavaSide answers calls that name a Java class, a method and a signature. A call
 * that matches is recorded with its argument, and one that does not leaves a log line and no
 * record, so the tests read the recorded calls and the log side by side. Faults such as a lacking
 * class, a null result or a throwing method are set on the host before the call they should
 * affect.
 */
#include <gtest/gtest.h>

#include "stage/base/Log.h"
#include "stage/platform/HostJavaSide.h"
#include "stage/platform/JavaClasses.h"

namespace {

using stage::HostJavaSide;

const std::string kApp = "com/quobrin/zumiko/Zumiko";
// JNI signature for no arguments and a returned object of the class in kApp.
const std::string kSelf = "()Lcom/quobrin/zumiko/Zumiko;";

class HostJava : public ::testing::Test {
 protected:
  void SetUp() override { stage::clearLoggedLines(); }
  HostJavaSide host;
};

TEST_F(HostJava, AnswersOnlyExactClassNameAndSignature) {
  struct Case {
    std::string cls, method, sig;
    bool called;
    const char* logged;  // part of the one log line, or null for none
  };
  const Case cases[] = {
      {kApp, "showMore", kSelf, true, nullptr},
      {kApp, "showMore", "()V", false, "Failed to find method id of com/quobrin/zumiko/Zumiko.showMore ()V"},
      {kApp, "showMores", kSelf, false, "Failed to find method id"},
      {"com/quobrin/zumiko/Other", "showMore", kSelf, false, "Failed to find class com/quobrin/zumiko/Other"},
      {stage::java::kActivity, "showInterstitialAd", "()V", true, nullptr},
      {kApp, "adshow", "()V", false, "Failed to find method id"},  // an instance method, not static
  };
  for (const auto& c : cases) {
    host.clearCalls();
    stage::clearLoggedLines();
    // The signature picks the call: ()V goes through the void form, the rest through the object
    // form. The second row thus asks for a void showMore, which must fail although class and name
    // are right.
    const bool called =
        c.sig == "()V" ? host.callStaticVoid(c.cls, c.method, c.sig) : host.callStaticObject(c.cls, c.method, c.sig);
    EXPECT_EQ(called, c.called) << c.method << c.sig;
    EXPECT_EQ(host.calls().size(), c.called ? 1u : 0u) << c.method;
    const auto lines = stage::loggedLines();
    if (c.logged) {
      ASSERT_EQ(lines.size(), 1u) << c.method;
      EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    } else {
      EXPECT_TRUE(lines.empty()) << c.method;
    }
  }
}

TEST_F(HostJava, RecordsCallsInOrderWithArguments) {
  host.callStaticObject(kApp, "hideMore", kSelf);
  host.callStaticVoidString(kApp, "call_multilang", "(Ljava/lang/String;)V", "42");
  host.callStaticVoid(stage::java::kVideoAdActivity, "showAdColonyVideoAd", "()V");
  EXPECT_EQ(host.methodNames(), (std::vector<std::string>{"hideMore", "call_multilang", "showAdColonyVideoAd"}));
  EXPECT_EQ(host.calls()[1].argument, "42");
  EXPECT_EQ(host.calls()[2].classPath, stage::java::kVideoAdActivity);
}

TEST_F(HostJava, LackingClassOrMethodCallsNothing) {
  host.lackMethod(kApp, "getInstance");
  EXPECT_FALSE(host.callStaticObject(kApp, "getInstance", kSelf));
  EXPECT_TRUE(host.callStaticObject(kApp, "showMore", kSelf));  // the rest of the class still answers
  host.lackClass(kApp);
  EXPECT_FALSE(host.callStaticObject(kApp, "showMore", kSelf));
  // Three calls were tried: the first lacked its method and the last its class, so just the middle
  // one is recorded and the other two leave a log line each.
  EXPECT_EQ(host.methodNames(), std::vector<std::string>{"showMore"});
  EXPECT_EQ(stage::loggedLines().size(), 2u);
}

TEST_F(HostJava, StaticThenInstanceCallSkipsANullObject) {
  struct Case {
    bool nullResult, lackInstance, throws, instanceThrows;
    std::vector<std::string> calls;
  };
  // A null result, a lacking adshow or a throw from getAd ends the chain after getAd, and shown is
  // false. Once adshow has been called the result is true, even if adshow throws.
  const Case cases[] = {
      {false, false, false, false, {"getAd", "adshow"}},
      {true, false, false, false, {"getAd"}},
      {false, true, false, false, {"getAd"}},
      {false, false, true, false, {"getAd"}},            // getAd threw: there is no object
      {false, false, false, true, {"getAd", "adshow"}},  // adshow threw after it was called
  };
  for (const auto& c : cases) {
    // A new host for each row, so the faults set up for one do not reach the next.
    HostJavaSide h;
    if (c.nullResult) h.returnNull(kApp, "getAd");
    if (c.lackInstance) h.lackMethod(kApp, "adshow");
    if (c.throws) h.throwFrom(kApp, "getAd");
    if (c.instanceThrows) h.throwFrom(kApp, "adshow");
    const bool shown = h.callStaticObjectThenVoid(kApp, "getAd", kSelf, "adshow", "()V");
    EXPECT_EQ(h.methodNames(), c.calls);
    EXPECT_EQ(shown, c.calls.size() == 2);
    if (c.calls.size() == 2) {
      EXPECT_FALSE(h.calls()[1].isStatic);
    }
  }
}

TEST_F(HostJava, AThrowingMethodIsLoggedAndTheCallStillCounts) {
  host.throwFrom(kApp, "showMore");
  // The result says that the method was found and called, not that it ended well.
  EXPECT_TRUE(host.callStaticObject(kApp, "showMore", kSelf));
  ASSERT_EQ(stage::loggedLines().size(), 1u);
  EXPECT_NE(stage::loggedLines()[0].find("showMore threw"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(HostJava, KeepsOnlyTheMostRecentCalls) {
  // The arguments count up from 0, so with 100 calls more than are kept, those numbered 0 to 99
  // drop out; 100 becomes the front and made - 1 the back.
  const std::size_t made = HostJavaSide::kKeptCalls + 100;
  for (std::size_t i = 0; i < made; ++i)
    host.callStaticVoidString(stage::java::kSurfaceView, "multitouchon", "(Ljava/lang/String;)V", std::to_string(i));
  const auto calls = host.calls();
  ASSERT_EQ(calls.size(), HostJavaSide::kKeptCalls);
  EXPECT_EQ(calls.front().argument, "100");  // the oldest kept
  EXPECT_EQ(calls.back().argument, std::to_string(made - 1));
  EXPECT_EQ(host.methodNames().size(), HostJavaSide::kKeptCalls);
}

}  // namespace
