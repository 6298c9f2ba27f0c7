/*
 * Checks where message boxes go: with a null presenter they are kept in a shared recorder, and a
 * presenter set by the test receives them instead. The presenter is shared by the whole process,
 * so the fixture sets it back to null before and after each test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "stage/platform/MessageBox.h"

namespace {

using stage::RecordingMessageBox;

class MessageBoxRecord : public ::testing::Test {
 protected:
  void SetUp() override { stage::setMessageBoxPresenter(nullptr); }
  void TearDown() override { stage::setMessageBoxPresenter(nullptr); }
};

TEST_F(MessageBoxRecord, KeepsTextAndTitleInOrderFromAnyThread) {
  stage::MessageBox("first text", "first title");
  std::thread other([] { stage::MessageBox("AdColony Video Compelte", "AdColony Video Compelte"); });
  other.join();
  EXPECT_EQ(RecordingMessageBox::shared()->shown(),
            (std::vector<RecordingMessageBox::Shown>{{"first text", "first title"},
                                                     {"AdColony Video Compelte", "AdColony Video Compelte"}}));
}

TEST_F(MessageBoxRecord, AnotherPresenterReceivesTheBoxes) {
  struct Counter : stage::MessageBoxPresenter {
    int count = 0;
    void present(const std::string&, const std::string&) override { ++count; }
  };
  auto counter = std::make_shared<Counter>();
  stage::setMessageBoxPresenter(counter);
  EXPECT_EQ(RecordingMessageBox::shared(), nullptr);
  stage::MessageBox("t", "x");
  EXPECT_EQ(counter->count, 1);
  stage::setMessageBoxPresenter(nullptr);
  // Going back to null gives an empty recorder: the box that the counter received was not recorded
  // as well.
  ASSERT_NE(RecordingMessageBox::shared(), nullptr);
  EXPECT_TRUE(RecordingMessageBox::shared()->shown().empty());
}

}  // namespace
