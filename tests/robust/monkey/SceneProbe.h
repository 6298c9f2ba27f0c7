#pragma once
// Read-only looks at the running game for the monkey: which scene runs, how big its tree is, where
// the things a child would touch are drawn, and how much memory the process holds.
//
//   std::string name = probe::sceneName();            // "Duck_Bath"
//   for (stage::Vec2 p : probe::touchTargets()) ...    // centres of on-screen sprites and items
#include <cstddef>
#include <string>
#include <vector>

#include "stage/base/Vec2.h"

namespace stage {
class Node;
}

namespace probe {

// The class name of the running scene's layer ("(no scene)" before the first one).
std::string sceneName();
// Nodes in the running scene's tree, the scene included.
std::size_t treeSize();
// Window-space centre of a node's box, through every ancestor (banner squash included).
stage::Vec2 worldCentre(const stage::Node& node);
// Centres of the visible sprites and menu items whose centre lies on the window, in draw order.
std::vector<stage::Vec2> touchTargets();
// The first node of the running scene with this tag (depth first), or null.
stage::Node* findByTag(int tag);
// Bytes the allocator holds for live blocks (the sanitizer's count under ASan).
std::size_t liveHeapBytes();
// The process's peak resident set, from /proc (0 where unknown).
std::size_t peakResidentBytes();

}  // namespace probe
