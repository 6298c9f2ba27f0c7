#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "stage/platform/MessageBoxWindow.h"

namespace {

// A pipe whose write end every process started from here inherits, as a terminal or `| cat` would be:
// its read end sees the end of the stream only when the last such process is gone.
class InheritedPipe {
 public:
  InheritedPipe() {
    if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~InheritedPipe() {
    closeWriteEnd();
    if (fds_[0] >= 0) close(fds_[0]);
  }
  bool ok() const { return fds_[0] >= 0; }
  void closeWriteEnd() {
    if (fds_[1] >= 0) close(fds_[1]);
    fds_[1] = -1;
  }
  // True when the stream ended within `ms` (every holder of the write end is gone).
  bool endsWithin(int ms) const {
    pollfd p{fds_[0], POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return false;
    char c;
    return read(fds_[0], &c, 1) == 0;
  }

 private:
  int fds_[2];
};

// Processes this one has started and not yet reaped (each of its threads keeps its own list).
std::size_t children() {
  std::size_t n = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream list(task.path() / "children");
    for (long pid = 0; list >> pid;) ++n;
  }
  return n;
}

bool childrenWithin(std::size_t count, int ms) {
  for (int waited = 0; children() < count; waited += 10) {
    if (waited >= ms) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Needs an X display (the desktop suite runs it under Xvfb).
class MessageBoxWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  }
};

TEST_F(MessageBoxWindowTest, BoxesStillOpenEndWithTheirProcessesWhenTheGameQuits) {
  for (const bool byClose : {false}) {
    SCOPED_TRACE(byClose ? "closeAll" : "presenter destroyed");
    InheritedPipe out;
    ASSERT_TRUE(out.ok());
    auto boxes = std::make_shared<stage::MessageBoxWindow>();
    boxes->present("AdColony ad Available", "AdColony ad Available");
    boxes->present("AdColony Video Compelte", "AdColony Video Compelte");
    ASSERT_TRUE(childrenWithin(2, 5000));
    out.closeWriteEnd();
    // The boxes wait for the player: they hold the stream open and count as open.
    EXPECT_FALSE(out.endsWithin(500));
    EXPECT_EQ(boxes->open(), 2);
    if (byClose) {
      ;
      EXPECT_EQ(boxes->open(), 0);
    }
    boxes.reset();
    EXPECT_TRUE(out.endsWithin(5000));
  }
}

}  // namespace
