// zumiko: the game in a desktop window.
//   zumiko [--frames N] [--shot FILE.png] [--demo-dir DIR] [--demo-script FILE.zs]
// --frames quits after N frames (tests), --shot writes the last frame drawn. Where no window can open
// (no display), it says so in one line and runs the headless demo instead, writing its screenshots to
// DIR (default: demo/ in the build folder). The demo is the whole road (every animal through every
// activity) unless --demo-script names a shorter walk.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DesktopHost.h"
#include "DesktopWindow.h"

namespace {

std::filesystem::path exeDir() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

// Replaces this process with the headless host running the demo script; returns only on failure.
int runHeadlessDemo(const std::string& demoDir, const std::string& demoScript) {
  const std::string headless = (exeDir() / ".." / "headless" / "zumiko-headless").lexically_normal().string();
  const std::string dir = demoDir.empty() ? (exeDir() / ".." / ".." / "demo").lexically_normal().string() : demoDir;
  const std::string script = demoScript.empty() ? ZUMIKO_DEMO_SCRIPT : demoScript;
  std::fflush(stderr);
  execl(headless.c_str(), headless.c_str(), "--script", script.c_str(), "--shot-dir", dir.c_str(),
        static_cast<char*>(nullptr));
  std::fprintf(stderr, "zumiko: cannot run %s\n", headless.c_str());
  return 1;
}

int usage(const char* why) {
  std::fprintf(stderr,
               "zumiko: %s\nusage: zumiko [--frames N] [--shot FILE.png] [--demo-dir DIR] [--demo-script FILE.zs]\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long frames = 0;
  std::string shot, demoDir, demoScript;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--frames" && v != nullptr) {
      char* end = nullptr;
      frames = std::strtoul(v, &end, 10);
      if (*end != '\0') return usage("--frames takes a count");
    } else if (a == "--shot" && v != nullptr) {
      shot = v;
    } else if (a == "--demo-dir" && v != nullptr) {
      demoDir = v;
    } else if (a == "--demo-script" && v != nullptr) {
      demoScript = v;
    } else {
      return usage(("unknown argument " + a).c_str());
    }
    ++i;
  }

  std::string why;
  int status = 0;
  {
    zumiko::DesktopWindow window;
    if (window.open(why)) {
      zumiko::DesktopHost host(window);
      status = host.run(frames, shot);
    } else {
      std::fprintf(stderr, "zumiko: no display (%s); running the headless demo instead\n", why.c_str());
      status = -1;
    }
  }
  SDL_Quit();
  return status == -1 ? runHeadlessDemo(demoDir, demoScript) : status;
}
