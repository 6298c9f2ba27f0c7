#pragma once
// The desktop's message box: a small SDL window with the title, the text and an OK button. Each box is
// a child process of its own (in its own process group, as the X11 box forks once more), so neither the
// frame loop nor the Java side's thread waits for the player. The game closes the boxes still open as
// it quits: a box left behind would keep the terminal (and a pipe reading the game's output) open.
// (stage::MessageBox logs every box as well, for a desktop run read from its terminal.)
//
//   auto boxes = std::make_shared<stage::MessageBoxWindow>();
//   stage::setMessageBoxPresenter(boxes);
//   ...
//   boxes->closeAll();
#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "stage/platform/MessageBox.h"

namespace stage {

class MessageBoxWindow : public MessageBoxPresenter {
 public:
  MessageBoxWindow() = default;
  MessageBoxWindow(const MessageBoxWindow&) = delete;
  MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;
  ~MessageBoxWindow() override;  // closes every box still open

  void present(const std::string& text, const std::string& title) override;
  // Boxes shown and not yet closed.
  int open() const { return open_.load(); }
  // Ends every box still on screen, with whatever its process started, and waits for them.
  void closeAll();

 private:
  void reap(pid_t box);

  std::atomic<int> open_{0};
  std::mutex mutex_;
  std::vector<pid_t> boxes_;          // box processes not yet reaped (each its own process group)
  std::vector<std::thread> reapers_;  // one per box: waits for the player to close it
};

}  // namespace stage
