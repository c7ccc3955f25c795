#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/Region.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// The pixels of a surface, band by band, as they stood just before one object of the drawing order
// (the point) was drawn. While nothing drawn before the point changes, a repaint of a band starts
// from them at the point instead of drawing everything under it again: the static layers under what
// moves cost a copy.
class Underlay {
 public:
  // Bands of `bandHeight` rows on a surface of this size; a new size forgets everything.
  void fit(int width, int height, int bandHeight);
  // Forgets every band.
  void clear();

  // The object whose point the bands are kept at (0 for none).
  std::uint64_t pointId() const { return _pointId; }

  // A frame's repaint: `resumeFrom` is the point kept so far when nothing before it changed (else
  // null), `point` where the bands are to be kept from now on (null for nowhere). Bands not
  // repainted keep what they hold only while the point stays.
  void plan(const DisplayObject* resumeFrom, const DisplayObject* point);
  // Where a repaint of the band at row `top` resumes (null: drawn whole) and keeps.
  const DisplayObject* resumeAt(int top) const;
  const DisplayObject* keepAt(int top) const;
  // Copies the band's pixels from the surface, or back onto it.
  void keep(cairo_surface_t* from, const PixelRect& band);
  void restore(cairo_surface_t* to, const PixelRect& band) const;
  // The band holds nothing usable (its repaint could not resume or keep at the point).
  void drop(int top);
  // The end of the frame's repaint: bands not repainted keep what they hold only if the point stayed.
  void finish();

 private:
  int band(int top) const { return top / _bandHeight; }

  int _width = 0, _height = 0, _bandHeight = 1;
  std::vector<std::uint32_t> _pixels;
  std::vector<bool> _held;  // per band: holds the pixels before the point
  std::vector<bool> _next;  // the same after this frame
  std::uint64_t _pointId = 0;
  const DisplayObject* _resumeFrom = nullptr;
  const DisplayObject* _point = nullptr;
};

}  // namespace vt
