/*
 * Answers questions about the running scene by walking its node tree from the scene down, and
 * about memory by asking the allocator or the kernel. Nothing is cached between calls, so each
 * answer describes the moment it was asked for.
 */
#include "SceneProbe.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "stage/Stage.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live bytes (its quarantine not included). GCC ships no header
// for it, so it is declared here.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define PROBE_ASAN 1
#endif

namespace probe {
namespace {

// Parents are visited before their children, and visibility is passed down: a visible child of a
// hidden parent counts as hidden. Hidden nodes are still visited, so treeSize and findByTag
// include them.
void walk(stage::Node* node, bool visible, const std::function<void(stage::Node*, bool)>& visit) {
  visible = visible && node->isVisible();
  visit(node, visible);
  for (stage::Node* child : node->children()) walk(child, visible, visit);
}

}  // namespace

std::string sceneName() {
  stage::Scene* scene = stage::Director::instance().runningScene();
  if (!scene) return "(no scene)";
  stage::Layer* layer = scene->mainLayer();
  return layer ? layer->className() : "(a scene with no layer)";
}

std::size_t treeSize() {
  stage::Scene* scene = stage::Director::instance().runningScene();
  std::size_t count = 0;
  if (scene) walk(scene, true, [&](stage::Node*, bool) { ++count; });
  return count;
}

// Takes the middle in the node's own coordinates, (50, 30) for a 100 x 60 box, and then maps it to
// the window.
stage::Vec2 worldCentre(const stage::Node& node) {
  const stage::Size size = node.contentSize();
  return node.nodeToWorldTransform().apply(stage::Vec2(size.width / 2, size.height / 2));
}

std::vector<stage::Vec2> touchTargets() {
  std::vector<stage::Vec2> out;
  stage::Scene* scene = stage::Director::instance().runningScene();
  if (!scene) return out;
  const stage::Size window = stage::Director::instance().winSize();
  walk(scene, true, [&](stage::Node* node, bool visible) {
    if (!visible || !(dynamic_cast<stage::Sprite*>(node) || dynamic_cast<stage::MenuItem*>(node))) return;
    const stage::Vec2 c = worldCentre(*node);
    if (c.x >= 0 && c.x <= window.width && c.y >= 0 && c.y <= window.height) out.push_back(c);
  });
  return out;
}

stage::Node* findByTag(int tag) {
  stage::Node* found = nullptr;
  if (stage::Scene* scene = stage::Director::instance().runningScene())
    walk(scene, true, [&](stage::Node* node, bool) {
      // The walk cannot stop early, so this test is what keeps the first match.
      if (!found && node->tag() == tag) found = node;
    });
  return found;
}

std::size_t liveHeapBytes() {
#ifdef PROBE_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  // glibc counts blocks it maps directly in hblkhd and not in uordblks, so large buffers would go
  // unseen without the sum.
  return info.uordblks + info.hblkhd;
#endif
}

std::size_t peakResidentBytes() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  std::size_t kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::strtoul(line + 6, nullptr, 10);
  std::fclose(f);
  // The kernel gives VmHWM in kB.
  return kb * 1024;
}

}  // namespace probe
