// zumiko: the game in a desktop window.
//   zumiko [--frames N] [--shot FILE.png] [--demo-dir DIR] [--demo-script FILE.zs] [--help]
// --frames quits after N frames (tests), --shot writes the last frame drawn. Where no window can open
// (no display), it says so in one line and runs the headless demo instead, writing its screenshots to
// DIR (default: demo/ in the build folder), and says in its last line where they are. The demo is the
// whole road (every animal through every activity) unless --demo-script names a shorter walk.
// Exit 0 on success, 2 on bad arguments.
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "DesktopHost.h"
#include "DesktopOptions.h"
#include "DesktopWindow.h"

extern char** environ;

namespace {

std::filesystem::path exeDir() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

// Runs the headless host on the demo script and waits for it; returns its exit status.
int runHeadlessDemo(const std::string& demoDir, const std::string& demoScript) {
  const std::string headless = (exeDir() / ".." / "headless" / "zumiko-headless").lexically_normal().string();
  const std::string dir = demoDir.empty() ? (exeDir() / ".." / ".." / "demo").lexically_normal().string() : demoDir;
  const std::string script = demoScript.empty() ? ZUMIKO_DEMO_SCRIPT : demoScript;
  std::fflush(stderr);
  const char* args[] = {headless.c_str(), "--script", script.c_str(), "--shot-dir", dir.c_str(), nullptr};
  pid_t demo = 0;
  const int failed = posix_spawn(&demo, headless.c_str(), nullptr, nullptr, const_cast<char**>(args), environ);
  if (failed != 0) {
    std::fprintf(stderr, "zumiko: cannot run %s: %s\n", headless.c_str(), std::strerror(failed));
    return 1;
  }
  int status = 0;
  while (waitpid(demo, &status, 0) < 0 && errno == EINTR) {
  }
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (code == 0)
    std::fprintf(stderr, "zumiko: the demo wrote its screenshots to %s\n", dir.c_str());
  else
    std::fprintf(stderr, "zumiko: the demo stopped with status %d; its screenshots so far are in %s\n", code,
                 dir.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  zumiko::DesktopOptions options;
  std::string error;
  if (!zumiko::parseDesktopOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "zumiko: %s\n(zumiko --help lists the options)\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(zumiko::desktopHelp(), stdout);
    return 0;
  }

  std::string why;
  int status = 0;
  {
    zumiko::DesktopWindow window;
    if (window.open(why)) {
      zumiko::DesktopHost host(window);
      status = host.run(options.frames, options.shot);
    } else {
      std::fprintf(stderr, "zumiko: no display (%s); running the headless demo instead\n", why.c_str());
      status = -1;
    }
  }
  SDL_Quit();
  return status == -1 ? runHeadlessDemo(options.demoDir, options.demoScript) : status;
}
