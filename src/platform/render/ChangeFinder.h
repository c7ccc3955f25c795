#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace vt {

// Finds what a frame changed on a surface by walking the tree as the renderer will draw it and
// comparing each object with its record of the last frame (RepaintRecord). An object whose content,
// placement on the surface, opacity or mask changed, or that appeared, adds its old and new bounds;
// one that went adds its old bounds; a container whose children were reordered adds the bounds of
// those that moved. A change inside an object reaches as far as the object's filters spread it and
// no further than its scroll rectangle. The walk also brings every record up to date.
class ChangeFinder {
 public:
  ChangeFinder(std::uint64_t repainter, std::uint64_t frame) : _repainter(repainter), _frame(frame) {}

  // Walks `root` drawn through `toSurface` (its own placement ignored, as the stage's is) and
  // returns the changed areas in surface pixels; they may overlap.
  const std::vector<Rectangle>& find(const DisplayObject& root, const Matrix& toSurface);

 private:
  struct Seen {
    const DisplayObject& object;
    const Matrix& parentWorld;
    double alpha;          // the opacity the object is drawn with
    std::uint64_t holder;  // the id of the object it is drawn inside (0 for the root)
    bool covered;          // an ancestor already adds its whole old and new bounds
  };

  Rectangle visit(const Seen& seen);
  void compareChildren(const RepaintRecord& record);

  std::uint64_t _repainter;
  std::uint64_t _frame;
  std::vector<Rectangle> _changes;
};

}  // namespace vt
