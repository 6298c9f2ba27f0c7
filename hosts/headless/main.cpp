// zumiko-headless: boots the game like the Java side does (load, renderer initialisation with the
// surface size, frames of 1/60 s), runs a script, then N more frames.
//   zumiko-headless [--surface WxH] [--script FILE] [--frames N] [--shot-dir DIR] [--no-gl]
// Exit 0 on success, 1 on a failed expectation, 2 on a malformed script, a missing file or bad
// arguments.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "MakeRenderer.h"
#include "NativeEntry.h"
#include "ScriptRunner.h"
#include "stage/Stage.h"
#include "stage/platform/AssetsCheck.h"
#include "stage/platform/Random.h"

namespace {

int usage(const char* why) {
  std::fprintf(stderr,
               "zumiko-headless: %s\nusage: zumiko-headless [--surface WxH] [--script FILE] [--frames N] "
               "[--shot-dir DIR] [--no-gl]\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 768, height = 1024, extraFrames = 0;
  std::string script, shotDir;
  bool noGl = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--surface") {
      const char* v = value();
      if (!v || std::sscanf(v, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        return usage("--surface takes WxH");
    } else if (a == "--script") {
      const char* v = value();
      if (!v) return usage("--script takes a file");
      script = v;
    } else if (a == "--frames") {
      const char* v = value();
      char* end = nullptr;
      if (!v || (extraFrames = static_cast<int>(std::strtol(v, &end, 10)), *end != '\0') || extraFrames < 0)
        return usage("--frames takes a count");
    } else if (a == "--shot-dir") {
      const char* v = value();
      if (!v) return usage("--shot-dir takes a directory");
      shotDir = v;
    } else if (a == "--no-gl") {
      noGl = true;
    } else {
      return usage(("unknown argument " + a).c_str());
    }
  }

  stage::reportMissingAssets();
  zumiko::onLoad(nullptr);
  stage::Director::instance().setRenderer(zumiko::makeRenderer(width, height, noGl));
  // A replay of a seeded run (the monkey's) draws the same random numbers.
  if (const char* seed = std::getenv("ZUMIKO_RANDOM_SEED")) stage::random::seed(std::strtoull(seed, nullptr, 10));
  zumiko::initRenderer(width, height);
  zumiko::ScriptRunner runner(width, height, shotDir);
  zumiko::ScriptResult result;
  if (!script.empty()) result = runner.runFile(script);
  if (result.status == 0) runner.frames(extraFrames);
  if (result.status != 0) std::fprintf(stderr, "%s\n", result.message.c_str());
  // Tear down like a test does, so leak checkers see a clean exit.
  zumiko::resetForTests();
  stage::Director::resetForTests();
  return result.status;
}
