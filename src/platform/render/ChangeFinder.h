#pragma once
#include <cstddef>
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
//
// The walk also tells where in the drawing order the first change lies, as a point from which a
// repaint can start over pixels kept from before it: an object drawn straight onto the surface (no
// ancestor of it drawn through an offscreen image or a see-through group). A change inside such an
// image or group counts at its outermost one.
class ChangeFinder {
 public:
  // Where a point of the drawing order stands this frame.
  struct Point {
    const DisplayObject* object = nullptr;  // null when the walk did not meet it
    bool startable = false;                 // drawn straight onto the surface
    bool changedBefore = true;              // something drawn before it changed
  };

  // `held`: the id of an object whose point the caller keeps pixels for (0 for none).
  ChangeFinder(std::uint64_t repainter, std::uint64_t frame, std::uint64_t held = 0)
      : _repainter(repainter), _frame(frame), _heldId(held) {}

  // Walks `root` drawn through `toSurface` (its own placement ignored, as the stage's is) and
  // returns the changed areas in surface pixels; they may overlap.
  const std::vector<Rectangle>& find(const DisplayObject& root, const Matrix& toSurface);

  // The point of the first change in drawing order, null when nothing changed or the root itself did.
  const DisplayObject* firstChange() const { return _firstIndex > 0 ? _first : nullptr; }
  // The held object's point this frame.
  Point held() const;

 private:
  struct Seen {
    const DisplayObject& object;
    const Matrix& parentWorld;
    double alpha;          // the opacity the object is drawn with
    std::uint64_t holder;  // the id of the object it is drawn inside (0 for the root)
    bool covered;          // an ancestor already adds its whole old and new bounds
    // The outermost ancestor drawn through an offscreen image or as a group, and its place in the
    // drawing order; null when there is none.
    const DisplayObject* layer;
    std::size_t layerIndex;
  };

  Rectangle visit(const Seen& seen);
  bool compareChildren(const RepaintRecord& record);
  // Notes a change at the object at `index` of the drawing order, met inside `seen`'s layer.
  void noteChange(const Seen& seen, std::size_t index);

  std::uint64_t _repainter;
  std::uint64_t _frame;
  std::vector<Rectangle> _changes;
  std::size_t _order = 0;  // objects met so far, in drawing order
  const DisplayObject* _first = nullptr;
  std::size_t _firstIndex = SIZE_MAX;
  std::uint64_t _heldId;
  const DisplayObject* _held = nullptr;
  std::size_t _heldIndex = 0;
  bool _heldStartable = false;
};

}  // namespace vt
