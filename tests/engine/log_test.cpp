// The log: printf formats, lines of any length, every thread into one sink, the observer, and the
// assertion log that names where it was raised and carries on.
#include <mutex>
#include <thread>

#include "StageTest.h"

using namespace stage;

class LogTest : public StageTest {};

TEST_F(LogTest, FormatsLinesOfAnyLength) {
  const std::string longWord(2000, 'x');  // past any fixed buffer
  struct Case {
    std::string line, expected;
  } cases[] = {
      {[] {
         log("on : %d", 1);
         return loggedLines().back();
       }(),
       "on : 1"},
      {[] {
         log("--->  X : %3.0f  Y : %3.0f", 7.0, 1024.0);
         return loggedLines().back();
       }(),
       "--->  X :   7  Y : 1024"},
      {[&] {
         log("texture: cannot load %s: %s", longWord.c_str(), "no such file");
         return loggedLines().back();
       }(),
       "texture: cannot load " + longWord + ": no such file"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST_F(LogTest, EveryThreadReachesTheSinkAndTheObserver) {
  std::mutex mutex;  // the observer runs on each logging thread
  std::vector<std::string> seen;
  setLogObserver([&](const std::string& line) {
    std::lock_guard lock(mutex);
    seen.push_back(line);
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i) log("thread %d line %d", t, i);
    });
  for (auto& th : threads) th.join();
  setLogObserver(nullptr);
  EXPECT_EQ(countLogged("thread "), 200u);
  EXPECT_EQ(logLines().size(), 200u);
  log("after");
  EXPECT_EQ(seen.size(), 200u);  // the observer was removed
}

TEST_F(LogTest, AssertionNamesFileFunctionAndLineAndCarriesOn) {
  bool after = false;
  auto probe = [&] {
    STAGE_ASSERT(1 + 1 == 3, "[Menu touchEnded] -- invalid state");
    STAGE_ASSERT(true, "never logged");
    after = true;
  };
  probe();
  EXPECT_TRUE(after);
  ASSERT_EQ(logLines().size(), 1u);
  const std::string line = logLines().front();
  EXPECT_NE(line.find("[Menu touchEnded] -- invalid state"), std::string::npos) << line;
  EXPECT_NE(line.find("log_test.cpp:"), std::string::npos) << line;
  EXPECT_NE(line.find("operator()"), std::string::npos) << line;  // the function it was raised in
}

TEST_F(LogTest, KeepsOnlyRecentLinesWithinItsBounds) {
  struct Case {
    const char* name;
    std::size_t lines, width;  // logged lines of width characters
    std::size_t kept;
  } cases[] = {
      {"many short lines", kKeptLogLines + 500, 20, kKeptLogLines},
      {"fewer long lines", 3000, 1000, kKeptLogBytes / 1000},
  };
  setLogToStderr(false);  // thousands of lines
  for (const auto& c : cases) {
    clearLoggedLines();
    const std::size_t mark = loggedLineCount();
    const std::string pad(c.width - 8, '.');
    for (std::size_t i = 0; i < c.lines; ++i) log("%08zu%s", i, pad.c_str());
    const auto lines = loggedLines();
    ASSERT_EQ(lines.size(), c.kept) << c.name;
    EXPECT_EQ(lines.front().substr(0, 8), (std::to_string(100000000 + c.lines - c.kept)).substr(1)) << c.name;
    EXPECT_EQ(lines.back().substr(0, 8), (std::to_string(100000000 + c.lines - 1)).substr(1)) << c.name;
    EXPECT_EQ(loggedLineCount() - mark, c.lines) << c.name;
    // A mark taken before the last three lines reads just those.
    log("one");
    const std::size_t beforeLast = loggedLineCount();
    log("two");
    log("three");
    EXPECT_EQ(loggedLinesSince(beforeLast), (std::vector<std::string>{"two", "three"})) << c.name;
  }
  setLogToStderr(true);
}
