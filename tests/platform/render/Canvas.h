#pragma once
// Small pictures to render test scenes into and read pixels back from.
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

namespace vt::pixeltest {

// Renders a tree into a small transparent picture and reads pixels back from it.
struct Canvas {
  BitmapData picture;
  Canvas(int w, int h, std::uint32_t background = 0) : picture(w, h, true, background) {}
  void draw(const DisplayObject& root) { picture.draw(root); }
  std::uint32_t at(int x, int y) const { return picture.getPixel32(x, y); }
  int alpha(int x, int y) const { return int(at(x, y) >> 24); }
  int red(int x, int y) const { return int((at(x, y) >> 16) & 0xFF); }
  int green(int x, int y) const { return int((at(x, y) >> 8) & 0xFF); }
  int blue(int x, int y) const { return int(at(x, y) & 0xFF); }
  double totalAlpha() const {
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) sum += alpha(x, y);
    return sum;
  }
};

inline std::shared_ptr<Shape> rect(std::uint32_t colour, double alpha, double x, double y, double w, double h) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(colour, alpha);
  s->graphics().drawRect(x, y, w, h);
  return s;
}

}  // namespace vt::pixeltest
