// The road's costs on the EGL renderer (llvmpipe), the game booted through the native entry points:
//   - peak memory along the whole road (the e2e road script, played first so nothing else raised it),
//     with the texture cache's largest size and, every frame, its bytes against the budget plus the
//     textures in use;
//   - one frame (update and draw, finished on the GPU) of each scene's heaviest state: the bath with
//     the shower on over full foam, the salon mid-comb, the dress-up with every panel built, the
//     paint scene with 50 stickers, and the shell scenes;
//   - a scene switch, from the factory call a tap makes to the first frame drawn, with an empty
//     texture cache (cold) and with the scene's pictures cached (warm);
//   - the dress-up photo: render into the target, read back, encode, write.
// After Google Benchmark's own table it prints each number next to its target.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "ChooseViewScreen.h"
#include "Design.h"
#include "DressupPhoto.h"
#include "HelloWorld.h"
#include "Levelscreen.h"
#include "NativeEntry.h"
#include "ScriptRunner.h"
#include "Tiger_Bath.h"
#include "Tiger_Dressup.h"
#include "Tiger_HairSalon.h"
#include "stage/Stage.h"
#include "stage/render/egl/EglRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Factory = stage::Scene* (*)();
constexpr double kFrameBudgetMs = 1000.0 / 60;
// A scene's heaviest frame leaves most of the frame free on a software rasteriser.
constexpr double kHeaviestFrameMs = 3.0;

zumiko::ScriptRunner* runner = nullptr;

struct Row {
  std::string what;
  double value = 0;   // ms, or MiB for memory
  double target = 0;  // 0: no target
  const char* unit = "ms";
};
std::vector<Row> rows;

void record(const std::string& what, double value, double target, const char* unit = "ms") {
  for (Row& r : rows)
    if (r.what == what) {
      r.value = value;
      return;
    }
  rows.push_back({what, value, target, unit});
}

void play(const std::string& script) {
  const zumiko::ScriptResult r = runner->runText(script, "bench");
  if (r.status != 0) std::fprintf(stderr, "bench: %s\n", r.message.c_str());
}

void frame() {
  zumiko::drawFrame();
  glFinish();  // the rasteriser has really drawn it
}

void show(Factory factory) {
  stage::Director::instance().replaceScene(factory());
  frame();
  frame();
}

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

std::size_t peakRssKb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6));
  return 0;
}

std::size_t residentKb() {
  std::ifstream in("/proc/self/statm");
  std::size_t size = 0, resident = 0;
  in >> size >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

// What the texture cache holds, looked at after every frame of the road.
struct CacheWatch {
  std::size_t largest = 0;     // bytes
  std::size_t overBudget = 0;  // frames where bytes > budget + in use
  std::size_t mostInUse = 0;   // bytes held by the scene at the frame of the largest size
  std::size_t peakRssKb = 0;
  std::size_t heapAtPeak = 0;   // malloc's bytes in use at the resident peak (ours and the driver's)
  std::size_t cacheAtPeak = 0;  // the cache's bytes then
  std::string sceneAtPeak;
  void look() {
    auto& cache = stage::TextureCache::instance();
    const std::size_t bytes = cache.bytes(), inUse = cache.bytesInUse();
    if (bytes > cache.budgetBytes() + inUse) ++overBudget;
    if (bytes > largest) largest = bytes, mostInUse = inUse;
    largest = std::max(largest, cache.peakBytes());
    if (const std::size_t rss = residentKb(); rss > peakRssKb) {
      peakRssKb = rss;
      const struct mallinfo2 m = mallinfo2();
      heapAtPeak = m.uordblks + m.hblkhd;
      cacheAtPeak = bytes;
      stage::Scene* running = stage::Director::instance().runningScene();
      sceneAtPeak = running && !running->children().empty() ? typeid(*running->children().front()).name() : "-";
    }
  }
};

// ---- the states ----

std::string soapRub() {
  std::string s = "down 0 48 593\n";
  for (int i = 0; i < 240; ++i)
    s += "move 0 " + std::to_string(400 + static_cast<int>(100 * std::sin(i * 0.5))) + " " +
         std::to_string(300 + i * 300 / 240) + "\n";
  return s + "up 0 400 500\n";
}

void bathShowerOnFullFoam() {
  show(&Tiger_Bath::scene);
  play("wait 30\n" + soapRub() + "tap 212 864\nwait 10");
}

void salonComb() {
  show(&Tiger_HairSalon::scene);
  play("wait 30\ntap 286 73\nwait 2\ndown 0 300 560");
}

void dressupEveryPanel() {
  show(&Tiger_Dressup::scene);
  std::string s = "wait 60\n";
  for (int y : {775, 655, 535, 415, 295, 175}) s += "tap 70 " + std::to_string(y) + "\nwait 40\n";
  play(s);
}

void paintFiftyStickers() {
  show(&Design::scene);
  std::string s = "wait 5\ntap 384 65\nwait 2\n";
  for (int i = 0; i < 50; ++i) s += "tap " + std::to_string(80 + (i % 7) * 100) + " 190\nwait 3\n";
  play(s + "wait 40");
}

// ---- benchmarks ----

constexpr double kMiB = 1024.0 * 1024.0;

void BM_PeakMemoryAlongTheRoad(benchmark::State& state) {
  CacheWatch watch;
  auto& cache = stage::TextureCache::instance();
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";  // restart the peak from here
    play("wait 1");
    cache.resetPeakBytes();
    const int hook = stage::Director::instance().addFrameHook([&watch] { watch.look(); });
    zumiko::ScriptResult r = runner->runFile(ZUMIKO_SOURCE_DIR "/tests/e2e/road_whole.zs");
    stage::Director::instance().removeFrameHook(hook);
    if (r.status != 0) state.SkipWithError(r.message.c_str());
  }
  const double mib = static_cast<double>(peakRssKb()) / 1024;
  state.counters["peak_MiB"] = mib;
  state.counters["cache_MiB"] = static_cast<double>(watch.largest) / kMiB;
  record("peak resident memory along the whole road, GL", mib, 300, "MiB");
  record("largest texture cache along the road", static_cast<double>(watch.largest), 0, "B");
  record("frames the cache held more than budget + in use", static_cast<double>(watch.overBudget), 0, "");
  std::printf(
      "texture budget %.0f MiB; largest cache %.1f MiB (%.1f MiB of it in use); at the resident peak "
      "(%.1f MiB, %s): malloc'd %.1f MiB (ours and the driver's), cache %.1f MiB\n",
      static_cast<double>(cache.budgetBytes()) / kMiB, static_cast<double>(watch.largest) / kMiB,
      static_cast<double>(watch.mostInUse) / kMiB, static_cast<double>(watch.peakRssKb) / 1024,
      watch.sceneAtPeak.c_str(), static_cast<double>(watch.heapAtPeak) / kMiB,
      static_cast<double>(watch.cacheAtPeak) / kMiB);
}
BENCHMARK(BM_PeakMemoryAlongTheRoad)->Iterations(1)->Unit(benchmark::kMillisecond);

struct FrameCase {
  const char* what;
  std::function<void()> build;
  int rebuildEvery;                // frames after which the state has moved on and is built again (0: never)
  std::function<void(int)> input;  // per-frame input, or none
};

const std::vector<FrameCase>& frameCases() {
  static const std::vector<FrameCase> cases = {
      {"frame: main menu", [] { show(&HelloWorld::scene); }, 0, nullptr},
      {"frame: animal picker", [] { show(&ChooseViewScreen::scene); }, 0, nullptr},
      {"frame: activity picker", [] { show(&Levelscreen::scene); }, 0, nullptr},
      {"frame: bath, shower on over full foam", bathShowerOnFullFoam, 90, nullptr},
      {"frame: salon, mid-comb", salonComb, 0,
       [](int i) {
         const float x = 300 + static_cast<float>((i * 9) % 240);
         const stage::Vec2 p = stage::Director::instance().view().designToSurface({x, 560});
         zumiko::touchMoved(0, p.x, p.y);
       }},
      {"frame: dress-up, every panel built", dressupEveryPanel, 0, nullptr},
      {"frame: paint, 50 stickers", paintFiftyStickers, 0, nullptr},
  };
  return cases;
}

void BM_SceneFrame(benchmark::State& state) {
  const FrameCase& c = frameCases()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(c.what);
  c.build();
  double total = 0;
  int n = 0, sinceBuild = 0;
  for (auto _ : state) {
    if (c.rebuildEvery && sinceBuild == c.rebuildEvery) {
      state.PauseTiming();
      c.build();
      sinceBuild = 0;
      state.ResumeTiming();
    }
    const auto t0 = Clock::now();
    if (c.input) c.input(n);
    frame();
    total += msSince(t0);
    ++n, ++sinceBuild;
  }
  record(c.what, total / n, kHeaviestFrameMs);
}
BENCHMARK(BM_SceneFrame)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->MinTime(1.0);

struct SwitchCase {
  const char* name;
  Factory factory;
};
const SwitchCase kSwitches[] = {
    {"main menu", &HelloWorld::scene},
    {"animal picker", &ChooseViewScreen::scene},
    {"activity picker", &Levelscreen::scene},
    {"bath", &Tiger_Bath::scene},
    {"salon", &Tiger_HairSalon::scene},
    {"dress-up", &Tiger_Dressup::scene},
    {"paint", &Design::scene},
};

stage::Scene* emptyScene() {
  stage::Scene* s = stage::Scene::create();
  s->addChild(stage::Layer::create());
  return s;
}

// Args: the scene, then 0 warm / 1 cold / 2 cold with every picture decoded when first asked for.
void BM_SceneSwitch(benchmark::State& state) {
  const SwitchCase& c = kSwitches[state.range(0)];
  const bool cold = state.range(1) != 0, serial = state.range(1) == 2;
  const std::string what = std::string("switch to the ") + c.name +
                           (serial ? ", cold, serial decode"
                            : cold ? ", cold"
                                   : ", warm");
  state.SetLabel(what);
  show(c.factory);  // the scene has been seen: its pictures are known (and cached, for a warm switch)
  auto& cache = stage::TextureCache::instance();
  cache.setParallelDecode(!serial);
  double total = 0;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    stage::Director::instance().replaceScene(emptyScene());
    frame();
    if (cold) cache.removeAllTextures();
    state.ResumeTiming();
    const auto t0 = Clock::now();
    stage::Director::instance().replaceScene(c.factory());
    frame();
    total += msSince(t0);
    ++n;
  }
  cache.setParallelDecode(true);
  record(what, total / n, cold ? 250.0 : kFrameBudgetMs);
}
BENCHMARK(BM_SceneSwitch)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 6, 1), {1, 0}})
    ->Args({5, 2})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

// Back to the oldest of the last three scenes visited: its pictures are still cached.
void BM_SwitchBackAfterTwoScenes(benchmark::State& state) {
  const Factory road[] = {&Tiger_Bath::scene, &Tiger_HairSalon::scene, &Tiger_Dressup::scene};
  double total = 0;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (Factory f : road) show(f);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    stage::Director::instance().replaceScene(road[0]());
    frame();
    total += msSince(t0);
    ++n;
  }
  record("switch back to the bath after salon, dress-up", total / n, kFrameBudgetMs);
}
BENCHMARK(BM_SwitchBackAfterTwoScenes)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_PhotoCapture(benchmark::State& state) {
  dressupEveryPanel();
  double total = 0;
  int n = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    DressupPhoto photo(768, 1024);
    photo.capture(stage::Director::instance().runningScene());
    photo.save();
    total += msSince(t0);
    ++n;
  }
  record("the photo: render, read back, encode, write", total / n, 50);
}
BENCHMARK(BM_PhotoCapture)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void printTargets() {
  std::printf("\nThe road against its targets (EGL on llvmpipe, this machine):\n");
  std::printf("  %-48s %12s %12s   %s\n", "what", "measured", "target", "");
  for (const Row& r : rows) {
    char measured[32], target[32], verdict[64] = "";
    if (std::string(r.unit) == "B")
      std::snprintf(measured, sizeof measured, "%.0f %s", r.value, r.unit);
    else
      std::snprintf(measured, sizeof measured, "%.2f %s", r.value, r.unit);
    if (r.target > 0) {
      std::snprintf(target, sizeof target, "< %.2f %s", r.target, r.unit);
      if (r.value <= r.target)
        std::snprintf(verdict, sizeof verdict, "met");
      else
        std::snprintf(verdict, sizeof verdict, "MISSED by %.2f %s (%.0f %%)", r.value - r.target, r.unit,
                      100 * (r.value - r.target) / r.target);
    } else {
      std::snprintf(target, sizeof target, "-");
    }
    std::printf("  %-48s %12s %12s   %s\n", r.what.c_str(), measured, target, verdict);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  stage::setLogToStderr(false);
  zumiko::onLoad(nullptr);
  std::string why;
  auto gl = stage::createEglRenderer(768, 1024, why);
  if (!gl) {
    std::fprintf(stderr, "bench: no EGL renderer (%s)\n", why.c_str());
    return 1;
  }
  stage::Director::instance().setRenderer(std::move(gl));
  zumiko::initRenderer(768, 1024);
  // The road's screenshots go to a temporary folder, not wherever the benchmark was started.
  const std::filesystem::path shots = std::filesystem::temp_directory_path() / "zumiko-bench-road";
  std::filesystem::create_directories(shots);
  zumiko::ScriptRunner script(768, 1024, shots.string());
  runner = &script;
  benchmark::RunSpecifiedBenchmarks();
  printTargets();
  benchmark::Shutdown();
  zumiko::resetForTests();
  stage::Director::resetForTests();
  return 0;
}
