#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

#include "AndroidJNI.h"
#include "Navigator.h"
#include "SceneProbe.h"
#include "stage/audio/Audio.h"
#include "stage/audio/RecordingAudio.h"
#include "stage/render/TextureCache.h"

namespace {

// Far more than any scene builds, even with the shower's rain, foam and every sticker out.
constexpr std::size_t kMaxTreeNodes = 20000;
// Heap the game may still add after every scene has been seen twice: only what the process keeps of
// its past, the log lines and the host Java side's record of calls. The long run (seed 1, 200,000
// events, every scene) grew it from the second round to the last by 0.8 MiB without GL (8.3 to 9.1
// MiB over 30 rounds) and by 0.7 MiB with GL on llvmpipe in its first 15 rounds (63.0 to 63.7 MiB,
// the driver's own part steady), levelling off. A scene set up and never shown once stayed for good
// and grew it by a bath at a time (16 MiB by then). About four times the growth seen, for other seeds
// and drivers.
constexpr std::size_t kHeapGrowthAllowance = 3u << 20;

// Odd texts a banner notice may carry. The script's banner line keeps bytes as they are; only line
// breaks and the white space at either end cannot travel in it.
const char* const kOddBanners[] = {
    "",
    "91",
    "101",
    "-1",
    "+250",
    "0",
    "00000000000000000091",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "99999999999999999999999",
    "9223372036854775808",
    "+-5",
    "--5",
    "- 5",
    "5-",
    "0x40",
    "1e3",
    "12.5",
    "abc",
    "\xff\xfe",
    "\xc3\x28",
    "\xe2\x82",
    "\xd9\xa1\xd9\xa2",
    "\x7f",
    "50\t60",
    "%s%s%n",
    "\\0",
    "#50",
};

}  // namespace

Monkey::Monkey(zumiko::ScriptRunner& runner, MonkeyOptions options)
    : options_(std::move(options)), out_(runner, options_.scriptPath), rng_(options_.seed) {}

std::string Monkey::replayCommand() const {
  return "ZUMIKO_RANDOM_SEED=" + std::to_string(options_.seed) +
         " ZUMIKO_WRITABLE_DIR=$(mktemp -d) zumiko-headless --script " + out_.path();
}

int Monkey::uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
bool Monkey::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

stage::Vec2 Monkey::anyPoint() {
  // Now and then a little off the window: the host hands such points over too.
  if (chance(0.03)) return {static_cast<float>(uniform(-40, 808)), static_cast<float>(uniform(-40, 1064))};
  return {static_cast<float>(uniform(0, 768)), static_cast<float>(uniform(0, 1024))};
}

stage::Vec2 Monkey::target() {
  const std::vector<stage::Vec2> targets = probe::touchTargets();
  if (targets.empty() || chance(0.25)) return anyPoint();
  stage::Vec2 p = targets[static_cast<std::size_t>(uniform(0, static_cast<int>(targets.size()) - 1))];
  return {p.x + static_cast<float>(uniform(-6, 6)), p.y + static_cast<float>(uniform(-6, 6))};
}

std::string Monkey::point(stage::Vec2 p) {
  return std::to_string(static_cast<int>(std::lround(p.x))) + " " + std::to_string(static_cast<int>(std::lround(p.y)));
}

std::string Monkey::bannerText() {
  constexpr int kOdd = static_cast<int>(sizeof kOddBanners / sizeof kOddBanners[0]);
  if (chance(0.5)) return kOddBanners[uniform(0, kOdd - 1)];
  std::string text;
  if (chance(0.3)) text += chance(0.5) ? '-' : '+';
  const int digits = uniform(0, chance(0.1) ? 30 : 3);
  for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + uniform(0, 9));
  const int junk = uniform(0, 3);
  for (int i = 0; i < junk; ++i) {
    char c = static_cast<char>(uniform(1, 255));
    if (c == '\n' || c == '\r') c = '?';
    text += c;
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.back() = '.';
  return text;
}

// The Java side calls the video-ad natives on its own thread: one notice races the next frames.
void Monkey::videoAdNotice() {
  const bool available = chance(0.5);
  out_.note(std::string("video-ad notice from another thread: ") + (available ? "available" : "shown"));
  std::thread java([available] { available ? AndroidJNI::isAdColonyAdAvailable() : AndroidJNI::AdColonyVideoShown(); });
  act("wait 2");
  java.join();
}

bool Monkey::act(const std::string& line) {
  if (!failure_.empty()) return false;
  if (!out_.run(line)) {
    failure_ = out_.error();
    return false;
  }
  reached_.insert(probe::sceneName());
  return checkTree();
}

bool Monkey::checkTree() {
  const std::size_t size = probe::treeSize();
  maxTree_ = std::max(maxTree_, size);
  if (size > kMaxTreeNodes)
    failure_ = "the scene tree of " + probe::sceneName() + " grew to " + std::to_string(size) + " nodes";
  return failure_.empty();
}

void Monkey::randomEvent() {
  const int kind = uniform(0, 99);
  if (kind < 28) {
    act("tap " + point(target()));
  } else if (kind < 36) {
    act("tap " + point(anyPoint()));
  } else if (kind < 54) {
    act("drag " + point(target()) + " " + point(anyPoint()) + " " + std::to_string(uniform(1, 40)));
  } else if (kind < 64) {
    // A hold: down on something, wander, then lift or have the system cancel it.
    const int finger = uniform(0, 3);
    const std::string id = std::to_string(finger);
    act("down " + id + " " + point(target()));
    for (int i = uniform(0, 12); i > 0 && failure_.empty(); --i) act("move " + id + " " + point(anyPoint()));
    act(chance(0.35) ? "cancel " + id : "up " + id + " " + point(anyPoint()));
  } else if (kind < 70) {
    // A second finger comes and goes while the first one drags.
    act("down 0 " + point(target()));
    act("move 0 " + point(anyPoint()));
    act("down 1 " + point(target()));
    act("move 0 " + point(anyPoint()));
    act(chance(0.3) ? "cancel 1" : "up 1 " + point(anyPoint()));
    act("move 0 " + point(anyPoint()));
    act(chance(0.2) ? "cancel 0" : "up 0 " + point(anyPoint()));
  } else if (kind < 76) {
    act("pinch " + point(target()) + " " + point(target()) + " " + point(anyPoint()) + " " + point(anyPoint()) + " " +
        std::to_string(uniform(1, 20)));
  } else if (kind < 83) {
    act("wait " + std::to_string(uniform(1, 45)));
  } else if (kind < 86) {
    act("back");
  } else if (kind < 89) {
    act("pause");
    if (chance(0.5)) act("tap " + point(target()));  // input while in the background
    act("wait " + std::to_string(uniform(0, 5)));
    act("resume");
  } else if (kind < 94) {
    act("banner " + bannerText());
  } else if (kind < 96) {
    act("reinit");
  } else {
    videoAdNotice();
  }
}

void Monkey::burst(int count) {
  for (int i = 0; i < count && failure_.empty() && out_.events() < options_.events; ++i) randomEvent();
}

bool Monkey::route(const std::string& scene) {
  Navigator nav(out_);
  out_.note("route to " + scene);
  if (!nav.goTo(scene, uniform(0, 5))) {
    failure_ = "no way to " + scene + ": " + nav.why();
    return false;
  }
  reached_.insert(probe::sceneName());
  if (!act("expect-scene " + scene)) return false;
  checkArrival(scene);
  return failure_.empty();
}

void Monkey::checkArrival(const std::string& scene) {
  const std::size_t size = probe::treeSize();
  auto [it, first] = firstArrivalTree_.emplace(scene, size);
  if (!first && size > it->second * 2 + 100)
    failure_ = scene + " was entered with " + std::to_string(size) + " nodes, " + std::to_string(it->second) +
               " on its first visit";
}

void Monkey::checkHeap(int cycle) {
  // Measured at one place, the main menu, with only its own pictures cached: the game keeps every
  // picture it ever loaded until a photo is taken, which is growth by design, bounded by the assets.
  texturesByCycle_.push_back(stage::TextureCache::instance().count());
  if (!route("HelloWorld")) return;
  out_.note("the monkey drops the cached pictures nobody holds and the recorded audio calls (heap measured here)");
  stage::TextureCache::instance().removeUnusedTextures();
  // The hosts' recording audio backend keeps every call it was asked for: a test's record, not the game's.
  if (stage::RecordingAudio* recorder = stage::Audio::shared().recorder()) recorder->clearCalls();
  if (!act("wait 2")) return;  // the renderer frees the GPU copies at the next frame
  heapByCycle_.push_back(probe::liveHeapBytes());
  // One line a round as it goes: a long run can be followed (and its memory sampled) while it plays.
  std::printf("monkey: round %d, %ld events, live heap at the main menu %zu KiB\n", cycle, out_.events(),
              heapByCycle_.back() >> 10);
  std::fflush(stdout);
  // Rounds 0 and 1 warm every cache; from then on the heap must stay where it was.
  if (cycle >= 2 && heapByCycle_.back() > heapByCycle_[1] + kHeapGrowthAllowance)
    failure_ = "the live heap at the main menu grew from " + std::to_string(heapByCycle_[1] >> 20) + " MiB to " +
               std::to_string(heapByCycle_.back() >> 20) + " MiB over " + std::to_string(cycle - 1) +
               " rounds of every scene";
}

int Monkey::run() {
  std::printf("monkey: seed %llu, %ld events; replay: %s\n", static_cast<unsigned long long>(options_.seed),
              options_.events, replayCommand().c_str());
  std::fflush(stdout);
  reached_.insert(probe::sceneName());
  std::vector<std::string> targets = Navigator::scenes();
  int cycle = 0;
  while (failure_.empty() && out_.events() < options_.events) {
    std::shuffle(targets.begin(), targets.end(), rng_);
    for (const std::string& scene : targets) {
      if (!failure_.empty() || out_.events() >= options_.events) break;
      burst(uniform(5, 60));
      if (failure_.empty() && out_.events() < options_.events) route(scene);
    }
    if (failure_.empty() && out_.events() < options_.events) checkHeap(cycle++);
  }
  if (failure_.empty() && options_.requireEveryScene) {
    std::string missing;
    for (const std::string& scene : Navigator::scenes())
      if (!reached_.count(scene)) missing += " " + scene;
    if (!missing.empty()) failure_ = "never reached:" + missing;
  }
  report();
  return failure_.empty() ? 0 : fail(failure_);
}

void Monkey::report() const {
  std::printf("monkey: %ld events, %ld frames, %zu scenes reached, largest tree %zu nodes, peak RSS %zu MiB\n",
              out_.events(), out_.frames(), reached_.size(), maxTree_, probe::peakResidentBytes() >> 20);
  std::printf("monkey: live heap at the main menu after each round of every scene (MiB):");
  for (std::size_t h : heapByCycle_) std::printf(" %zu", h >> 20);
  std::printf("\nmonkey: pictures cached at the end of each round:");
  for (std::size_t t : texturesByCycle_) std::printf(" %zu", t);
  std::printf("\n");
}

int Monkey::fail(const std::string& why) {
  std::printf("monkey: FAILED: %s\nmonkey: seed %llu; the last lines of the replay:\n", why.c_str(),
              static_cast<unsigned long long>(options_.seed));
  for (const std::string& line : out_.tail()) std::printf("    %s\n", line.c_str());
  std::printf("monkey: replay: %s\n", replayCommand().c_str());
  return 1;
}
