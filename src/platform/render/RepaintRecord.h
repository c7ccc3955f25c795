#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace vt {

// What one display object looked like when a repainter last saw it drawn: enough to tell next frame
// whether its pixels may have changed, and where they were. Bounds are in the surface's pixels and
// hold the whole subtree with its filters' reach, cut by its own scroll rectangle.
struct RepaintRecord {
  struct Child {
    std::uint64_t id = 0;
    Rectangle bounds;
  };

  std::uint64_t repainter = 0;  // whose frames these are
  std::uint64_t frame = 0;      // the frame it was last seen in
  std::uint64_t holder = 0;     // the id of the object it was drawn inside
  bool drawn = false;
  ContentVersion content;     // contentVersion()
  std::uint64_t mask = 0;     // the state of its mask, 0 without one
  Matrix world;               // own space -> surface
  double alpha = 1;           // the opacity it was drawn with
  double inner = 1;           // the opacity its content and children were drawn with
  Rectangle bounds;
  std::vector<Child> children;  // the displayed children in order, with their bounds
  std::vector<Child> scratch;   // room for the next frame's list, kept to save allocations
};

}  // namespace vt
