#include "stage/platform/MessageBoxWindow.h"

#include <SDL2/SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "stage/base/Log.h"

namespace stage {
namespace {

// Runs in the forked box process: only the forking thread exists there, so no locks of the game are
// touched; the process ends with _exit, leaving the game's state alone.
[[noreturn]] void showBox(pid_t game, const std::string& text, const std::string& title) {
  setpgid(0, 0);
  // A game that dies without quitting takes its box along.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != game) _exit(1);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0) {
    const std::string line = std::string("MessageBox: cannot open a window: ") + SDL_GetError() + "\n";
    [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, line.data(), line.size());
    _exit(1);
  }
  _exit(0);
}

}  // namespace

MessageBoxWindow::~MessageBoxWindow() { closeAll(); }

void MessageBoxWindow::present(const std::string& text, const std::string& title) {
  const pid_t game = getpid();
  std::lock_guard lock(mutex_);
  const pid_t box = fork();
  if (box < 0) {
    log("MessageBox: cannot start a box: %s", std::strerror(errno));
    return;
  }
  if (box == 0) showBox(game, text, title);
  setpgid(box, box);  // as the child does: the group exists before anyone signals it
  boxes_.push_back(box);
  ++open_;
  reapers_.emplace_back([this, box] { reap(box); });
}

void MessageBoxWindow::reap(pid_t box) {
  siginfo_t info{};
  // Wait without reaping first: while the box is a zombie its process group cannot be reused, so
  // closeAll never signals a stranger's group.
  while (waitid(P_PID, static_cast<id_t>(box), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  {
    std::lock_guard lock(mutex_);
    boxes_.erase(std::remove(boxes_.begin(), boxes_.end(), box), boxes_.end());
    // The X11 box may have forked a helper of its own: it goes with the group.
    kill(-box, SIGKILL);
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  --open_;
}

void MessageBoxWindow::closeAll() {
  std::vector<std::thread> reapers;
  {
    std::lock_guard lock(mutex_);
    for (const pid_t box : boxes_) kill(-box, SIGKILL);
    reapers.swap(reapers_);
  }
  for (std::thread& t : reapers) t.join();
}

}  // namespace stage
