// zumiko-monkey: boots the game like zumiko-headless does and lets the seeded monkey loose on it.
//   zumiko-monkey [--seed N|random] [--events N] [--script FILE] [--surface WxH] [--no-gl] [--every-scene]
// Exit 0 when every check held; 1 with the seed and the replay command printed. A crash or a
// sanitizer report prints the same replay command on its way out.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "MakeRenderer.h"
#include "Monkey.h"
#include "NativeEntry.h"
#include "ScriptRunner.h"
#include "stage/Stage.h"
#include "stage/platform/Random.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define MONKEY_SANITIZED 1
#endif

namespace {

char gDeathNote[4096];

void writeDeathNote() {
  const ssize_t n = write(STDERR_FILENO, gDeathNote, std::strlen(gDeathNote));
  (void)n;
}

void onFatalSignal(int sig) {
  writeDeathNote();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

int usage(const char* why) {
  std::fprintf(stderr,
               "zumiko-monkey: %s\nusage: zumiko-monkey [--seed N|random] [--events N] [--script FILE] "
               "[--surface WxH] [--no-gl] [--every-scene]\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  MonkeyOptions options;
  int width = 768, height = 1024;
  bool noGl = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--seed" && v) {
      options.seed = std::strcmp(v, "random") == 0 ? std::random_device{}() : std::strtoull(v, nullptr, 10);
      ++i;
    } else if (a == "--events" && v) {
      options.events = std::strtol(v, nullptr, 10);
      ++i;
    } else if (a == "--script" && v) {
      options.scriptPath = v;
      ++i;
    } else if (a == "--surface" && v) {
      if (std::sscanf(v, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        return usage("--surface takes WxH");
      ++i;
    } else if (a == "--no-gl") {
      noGl = true;
    } else if (a == "--every-scene") {
      options.requireEveryScene = true;
    } else {
      return usage(("unknown argument " + a).c_str());
    }
  }
  if (options.scriptPath.empty()) options.scriptPath = "monkey-" + std::to_string(options.seed) + ".zs";

  // Booted exactly as zumiko-headless boots, so the replay sees the same game.
  zumiko::onLoad(nullptr);
  stage::Director::instance().setRenderer(zumiko::makeRenderer(width, height, noGl));
  stage::random::seed(options.seed);
  zumiko::initRenderer(width, height);
  zumiko::ScriptRunner runner(width, height, "");
  Monkey monkey(runner, options);

  std::snprintf(gDeathNote, sizeof gDeathNote, "\nmonkey: died; seed %llu; replay: %s%s\n",
                static_cast<unsigned long long>(options.seed), monkey.replayCommand().c_str(),
                width == 768 && height == 1024
                    ? ""
                    : (" --surface " + std::to_string(width) + "x" + std::to_string(height)).c_str());
#ifdef MONKEY_SANITIZED
  __sanitizer_set_death_callback(writeDeathNote);
#endif
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, onFatalSignal);

  const int status = monkey.run();
  zumiko::resetForTests();
  stage::Director::resetForTests();
  return status;
}
