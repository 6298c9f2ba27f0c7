// One frame's update (input, actions, scheduler, scene, drawing into the null renderer) for a
// synthetic scene, the scheduler alone with many callbacks, and a scene switch. Reports microseconds
// per frame (or per switch).
#include <benchmark/benchmark.h>

#include "stage/Stage.h"

using namespace stage;

namespace {

void resetEngine() {
  Director::resetForTests();
  setLogToStderr(false);
  auto& d = Director::instance();
  d.view().setFrameSize(768, 1024);
  d.view().setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
  auto r = std::make_unique<NullRenderer>();
  r->setRecording(false);
  d.setRenderer(std::move(r));
}

// 1,000 sprites, each moving forever and running a four-frame animation; a menu takes touches.
void BM_FrameWithSprites(benchmark::State& state) {
  resetEngine();
  auto& d = Director::instance();
  Scene* scene = Scene::create();
  Layer* layer = Layer::create();
  scene->addChild(layer);
  std::vector<TexturePtr> pictures;
  for (int i = 0; i < 4; ++i)
    pictures.push_back(std::make_shared<Texture2D>(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255)));
  for (int i = 0; i < state.range(0); ++i) {
    auto* s = Sprite::createWithTexture(pictures[0]);
    s->setPosition(static_cast<float>(i % 768), static_cast<float>(i % 1024));
    s->runAction(
        RepeatForever::create(Sequence::create({MoveBy::create(1.0f, {30, 0}), MoveBy::create(1.0f, {-30, 0})})));
    s->runAction(RepeatForever::create(Animate::create(Animation::create(pictures, 0.1f))));
    layer->addChild(s);
  }
  d.runWithScene(scene);
  d.drawFrame(1.0f / 60);
  int frame = 0;
  for (auto _ : state) {
    // A finger moving over the scene every frame.
    d.queueTouch(frame == 0 ? TouchPhase::Began : TouchPhase::Moved, 0, static_cast<float>(frame % 768), 500);
    d.drawFrame(1.0f / 60);
    ++frame;
  }
  state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  resetEngine();
}
BENCHMARK(BM_FrameWithSprites)->Arg(1000)->Unit(benchmark::kMicrosecond);

// 10,000 scheduled callbacks on running nodes: every frame, and at intervals.
void BM_FrameWithScheduledCallbacks(benchmark::State& state) {
  resetEngine();
  auto& d = Director::instance();
  Scene* scene = Scene::create();
  Layer* layer = Layer::create();
  scene->addChild(layer);
  long sum = 0;
  for (int i = 0; i < state.range(0); ++i) {
    auto* n = Node::create();
    layer->addChild(n);
    n->schedule(
        "tick", [&sum](float) { ++sum; }, i % 2 ? 0.0f : 0.05f);
  }
  d.runWithScene(scene);
  for (auto _ : state) d.drawFrame(1.0f / 60);
  benchmark::DoNotOptimize(sum);
  state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  resetEngine();
}
BENCHMARK(BM_FrameWithScheduledCallbacks)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A scene switch: each frame replaces the running scene with a new one of N sprites under a menu,
// so the frame pays for building the new tree, entering it, and freeing the old one.
void BM_SceneSwitch(benchmark::State& state) {
  resetEngine();
  auto& d = Director::instance();
  auto picture = std::make_shared<Texture2D>(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255));
  auto build = [&] {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    for (int i = 0; i < state.range(0); ++i) {
      auto* s = Sprite::createWithTexture(picture);
      s->setPosition(static_cast<float>(i % 768), static_cast<float>(i % 1024));
      s->runAction(RepeatForever::create(MoveBy::create(1.0f, {30, 0})));
      layer->addChild(s);
    }
    auto* item = MenuItemSprite::create(Sprite::createWithTexture(picture), Sprite::createWithTexture(picture));
    layer->addChild(Menu::create({item}));
    return scene;
  };
  d.runWithScene(build());
  d.drawFrame(1.0f / 60);
  for (auto _ : state) {
    d.replaceScene(build());
    d.drawFrame(1.0f / 60);
  }
  state.counters["us_per_switch"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  resetEngine();
}
BENCHMARK(BM_SceneSwitch)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
