#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace vt {

// A vector drawing without children. It is not a pointer target: a hit on it goes to its container.
class Shape : public DisplayObject {
 public:
  // Each access counts as a change, since the caller may draw.
  Graphics& graphics() {
    changed();
    return _graphics;
  }
  const Graphics& graphics() const { return _graphics; }

  ContentVersion contentVersion() const override {
    return {DisplayObject::contentVersion().revision, 0, _graphics.version()};
  }
  Rectangle contentBounds() const override { return _graphics.bounds(); }
  void drawContent(cairo_t* cr, double alpha) const override { _graphics.draw(cr, alpha); }
  bool contentContains(Point p) const override { return _graphics.contains(p); }
  const Graphics* vectorDrawing() const override { return &_graphics; }

 private:
  Graphics _graphics;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace vt
