#pragma once
// The desktop's message box: a small SDL window with the title, the text and an OK button. It opens on
// a thread of its own, so neither the frame loop nor the Java side's thread waits for the player.
// (stage::MessageBox logs every box as well, for a desktop run read from its terminal.)
//
//   stage::setMessageBoxPresenter(std::make_shared<stage::MessageBoxWindow>());
#include <atomic>

#include "platform/MessageBox.h"

namespace stage {

class MessageBoxWindow : public MessageBoxPresenter {
 public:
  void present(const std::string& text, const std::string& title) override;
  // Boxes shown and not yet closed.
  int open() const { return open_->load(); }

 private:
  std::shared_ptr<std::atomic<int>> open_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace stage
