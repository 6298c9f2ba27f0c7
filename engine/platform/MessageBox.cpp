/*
 * Logs each message, then passes it to the presenter currently installed, a recording one until a
 * host sets another. The pointer sits behind one mutex that is held just long enough to read or
 * swap it, so a slow presenter does not block its own replacement.
 */
#include "stage/platform/MessageBox.h"

#include "stage/base/Log.h"
#include "stage/base/ProcessReset.h"

namespace stage {
namespace {

struct Presenters {
  std::mutex mutex;
  std::shared_ptr<MessageBoxPresenter> current = std::make_shared<RecordingMessageBox>();
};

Presenters& presenters() {
  static Presenters* p = [] {
    ProcessReset::add([] { setMessageBoxPresenter(nullptr); });
    // Never deleted, so a message sent during static destruction still finds a live mutex.
    return new Presenters;
  }();
  return *p;
}

// Returning a shared copy keeps the presenter alive through the caller's present() even if another
// thread replaces it meanwhile.
std::shared_ptr<MessageBoxPresenter> current() {
  auto& p = presenters();
  std::lock_guard lock(p.mutex);
  return p.current;
}

}  // namespace

void MessageBox(const std::string& text, const std::string& title) {
  log("MessageBox: %s: %s", title.c_str(), text.c_str());
  current()->present(text, title);
}

void setMessageBoxPresenter(std::shared_ptr<MessageBoxPresenter> presenter) {
  auto& p = presenters();
  std::lock_guard lock(p.mutex);
  p.current = presenter ? std::move(presenter) : std::make_shared<RecordingMessageBox>();
}

RecordingMessageBox* RecordingMessageBox::shared() {
  // The presenter stays alive while it is current; tests read it between calls.
  return dynamic_cast<RecordingMessageBox*>(current().get());
}

void RecordingMessageBox::present(const std::string& text, const std::string& title) {
  std::lock_guard lock(mutex_);
  shown_.push_back({text, title});
}

std::vector<RecordingMessageBox::Shown> RecordingMessageBox::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

void RecordingMessageBox::clear() {
  std::lock_guard lock(mutex_);
  shown_.clear();
}

}  // namespace stage
