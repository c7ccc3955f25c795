#pragma once
#include <cstdint>
#include <functional>

#include "platform/display/DisplayObject.h"
#include "platform/render/Region.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// Draws display trees with cairo. Plain subtrees are drawn straight into the target. A subtree with
// filters, a mask, a colour transform or a blend mode is drawn into an offscreen image first, processed
// there and then composited; that processed image is kept with the object and reused while nothing in
// the subtree changes (it may still move by whole pixels). An offscreen image is cut to the part of
// the target that can show it (the target, less the scroll rectangles and outline masks around the
// object), never to a clip of the caller's, so that a partial repaint makes the same images.
class Renderer {
 public:
  // A repaint of one band of a surface: the context is clipped to `band`, and objects whose bounds
  // recorded by `repainter` this frame miss it are not drawn.
  struct RepaintArea {
    std::uint64_t repainter = 0, frame = 0;
    PixelRect band;
    PixelRect surface;
    // A repaint over kept pixels: the target already holds everything drawn before `resumeAt`,
    // which is not drawn again. When the drawing comes to `keepAt`, `keep` is called with the target
    // holding everything drawn before it. Both must be drawn straight onto the target.
    const DisplayObject* resumeAt = nullptr;
    const DisplayObject* keepAt = nullptr;
    std::function<void()> keep;
  };
  // Whether a repaint came to its resume point (if it had one; otherwise the drawing is not whole)
  // and to its keep point.
  struct Resumed {
    bool resumed = true, kept = false;
  };

  // Draws `object` as a child placed at the context's current transform.
  static void draw(cairo_t* cr, const DisplayObject& object);
  // Draws the object's content and children, filters included, in its own space (its own position,
  // scale, rotation, alpha and visibility are ignored).
  static void drawUntransformed(cairo_t* cr, const DisplayObject& object, bool smoothing = true);
  static Resumed drawUntransformed(cairo_t* cr, const DisplayObject& object, const RepaintArea& area);
  // Whether the object paints the pixel at a point of its root's space.
  static bool coversPoint(const DisplayObject& object, Point global);

  // Draws `draw` into a layer and composites it with `alpha`: what cairo_push_group does, but the
  // layer's pixels line up with the bounds of what it holds (`userBounds`, in the context's user
  // space) within the showable area, not with the context's clip, so that drawing a part of the
  // target gives the pixels that drawing all of it does.
  static void drawLayer(cairo_t* cr, const Rectangle& userBounds, double alpha, const std::function<void(cairo_t*)>& draw);

  // Whether the object is drawn through an offscreen image (filters, mask image, colour transform,
  // blend mode): its content and children are then drawn at full opacity.
  static bool drawsOffscreen(const DisplayObject& object);
  // Changes whenever the pixels or the placement of the object's mask change (0 without a mask).
  static std::uint64_t maskState(const DisplayObject& object);
};

}  // namespace vt
