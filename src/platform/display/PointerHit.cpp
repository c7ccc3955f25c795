#include "platform/display/PointerHit.h"

#include <ranges>

namespace vt {

namespace {

struct Hit {
  bool solid = false;              // something is painted under the point
  DisplayObject* target = nullptr;  // the object that takes the event, if any
};

bool maskAllows(const DisplayObject& o, Point global);

// `p` is in the parent's content space of `o`. With `shapeOnly` only painted pixels count and the
// objects' own pointer flags do not: the content of an object that takes the pointer for all of
// it (a button's hit area, a container whose children take no events of their own).
Hit hitNode(const DisplayObject& o, Point p, Point global, bool asMask = false, bool shapeOnly = false) {
  if (!asMask && (!o.visible() || o.isMask())) return {};
  const Point local = o.contentMatrix().inverted().apply(p);
  if (const auto& scroll = o.scrollRect()) {
    const Rectangle shown{scroll->x, scroll->y, scroll->width, scroll->height};
    if (!shown.contains(local.x, local.y)) return {};
  }
  if (o.mask() && !maskAllows(o, global)) return {};

  auto* self = const_cast<DisplayObject*>(&o);
  const bool solidOnly = asMask || shapeOnly;
  const bool enabled = o.isInteractive() && o.mouseEnabled() && !solidOnly;
  const bool passChildren = o.childrenMouseEnabled() && !solidOnly;
  if (o.isInteractive() && !enabled && !passChildren && !solidOnly) return {};

  for (const auto& child : o.hitChildren() | std::views::reverse) {
    const Hit hit = hitNode(*child, local, global, asMask, shapeOnly || (enabled && !passChildren));
    if (!hit.solid) continue;
    if (solidOnly) return hit;
    if (passChildren && hit.target) return hit;
    if (enabled) return {true, self};
    if (!o.isInteractive()) return {true, nullptr};
    // A disabled container lets the pointer through to what lies below it.
  }
  if (o.contentContains(local)) {
    if (enabled) return {true, self};
    if (!o.isInteractive() || solidOnly) return {true, nullptr};
  }
  return {};
}

bool maskAllows(const DisplayObject& o, Point global) {
  const DisplayObject& mask = *o.mask();
  const DisplayObject* holder = mask.holder() ? mask.holder() : o.holder();
  const Point inHolder = holder ? holder->globalToLocal(global) : global;
  return hitNode(mask, inHolder, global, true).solid;
}

}  // namespace

DisplayObject* findPointerTarget(const DisplayObject& root, Point global) {
  const Point inParent = root.holder() ? root.holder()->globalToLocal(global) : global;
  return hitNode(root, inParent, global).target;
}

}  // namespace vt
