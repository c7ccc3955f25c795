#pragma once
#include "platform/display/DisplayObject.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// Draws display trees with cairo. Plain subtrees are drawn straight into the target. A subtree with
// filters, a mask, a colour transform or a blend mode is drawn into an offscreen image first, processed
// there and then composited; that processed image is kept with the object and reused while nothing in
// the subtree changes (it may still move by whole pixels).
class Renderer {
 public:
  // Draws `object` as a child placed at the context's current transform.
  static void draw(cairo_t* cr, const DisplayObject& object);
  // Draws the object's content and children, filters included, in its own space (its own position,
  // scale, rotation, alpha and visibility are ignored).
  static void drawUntransformed(cairo_t* cr, const DisplayObject& object, bool smoothing = true);
  // Whether the object paints the pixel at a point of its root's space.
  static bool coversPoint(const DisplayObject& object, Point global);
};

}  // namespace vt
