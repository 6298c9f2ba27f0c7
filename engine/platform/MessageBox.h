#pragma once
// The message box: a text and a title shown to the player. Callable from any thread (the Java side's
// notices arrive on their own). Who shows it is pluggable: the desktop host puts up a window without
// blocking the frame loop; tests and the headless host keep a record instead (the default).
//
//   stage::MessageBox("AdColony ad Available", "AdColony ad Available");
//   auto shown = stage::RecordingMessageBox::shared()->shown();
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace stage {

void MessageBox(const std::string& text, const std::string& title);

class MessageBoxPresenter {
 public:
  virtual ~MessageBoxPresenter() = default;
  virtual void present(const std::string& text, const std::string& title) = 0;
};

// Null puts the recording presenter back.
void setMessageBoxPresenter(std::shared_ptr<MessageBoxPresenter> presenter);

class RecordingMessageBox : public MessageBoxPresenter {
 public:
  struct Shown {
    std::string text, title;
    bool operator==(const Shown&) const = default;
  };
  // The recording presenter in use, or null when another presenter is set.
  static RecordingMessageBox* shared();

  void present(const std::string& text, const std::string& title) override;
  std::vector<Shown> shown() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Shown> shown_;
};

}  // namespace stage
