#pragma once
#include <cstdint>

#include "platform/display/Geometry.h"
#include "platform/render/ChangeFinder.h"
#include "platform/render/Region.h"
#include "platform/render/Underlay.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

class Stage;

// Keeps a surface showing a stage by repainting, each frame, only what changed since the frame
// before: nothing at all when nothing visible changed. The pixels are those a whole repaint
// (Stage::render) would give. The first frame, a new surface, a new transform or stage colour
// repaint everything. While the first change in drawing order stays at one object, the pixels under it
// are kept (Underlay), so that repaints start there.
//
// A debug setting, VANTRELLO_CHECK_REPAINTS=on in the environment (or checkAgainstWhole), paints
// every frame whole as well on a surface of its own after each repaint in part and compares the two:
// where they differ it logs the frame, the count and the bounds of the pixels that differ and the
// part repainted, and shows the whole frame's pixels instead.
class Repainter {
 public:
  Repainter();
  ~Repainter();
  Repainter(const Repainter&) = delete;
  Repainter& operator=(const Repainter&) = delete;

  // Brings the surface up to date with the stage drawn through `toSurface` and returns the part
  // of it that was painted (empty when nothing changed).
  const Region& repaint(const Stage& stage, cairo_surface_t* surface, const Matrix& toSurface);
  // The next repaint paints the whole surface (its pixels were lost or changed elsewhere).
  void repaintAll() { _all = true; }
  // The part painted by the last repaint.
  const Region& changed() const { return _changed; }
  // The id of the object whose point pixels are kept at after the last repaint (0 for none).
  std::uint64_t keptPoint() const { return _underlay.pointId(); }
  // Turns the comparison of each repaint in part with a whole one on or off.
  void checkAgainstWhole(bool on) { _checkWhole = on; }

 private:
  void compareWithWhole(const Stage& stage, cairo_surface_t* surface, const Matrix& toSurface);

  std::uint64_t _id;
  std::uint64_t _frame = 0;
  cairo_surface_t* _surface = nullptr;
  int _width = 0, _height = 0;
  Matrix _toSurface;
  std::uint32_t _color = 0;
  bool _all = true;
  Region _changed;
  Underlay _underlay;
  std::uint64_t _lastFirstChange = 0;
  bool _checkWhole = false;
  cairo_surface_t* _whole = nullptr;  // the whole repaint compared with, while checking
};

}  // namespace vt
