#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

class DisplayObject;
class TextField;

// What of a picture reaches the screen: the stage pixels it paints, not its bounds. A picture made
// for a text (a value window's face, a panel a caption is written on) may be drawn in part of its
// bounds only, may reach past the stage's edge, or may be painted over by another.
struct DrawnPicture {
  // The objects the picture is drawn from, in drawing order; texts among them are left out.
  std::vector<const DisplayObject*> parts;
  // One flag per stage pixel, row by row: the picture paints the pixel at least half opaque.
  std::vector<std::uint8_t> pixels;
  // What it paints at each stage pixel, as premultiplied 0xAARRGGBB.
  std::vector<std::uint32_t> colours;
  // The box of those pixels: the visible part of the picture (empty when it paints none).
  Rectangle box;
  // How many pixels it paints.
  int count = 0;

  bool empty() const { return box.isEmpty(); }
  // Whether it paints most of its box: a panel or a window's face, not a clear sheet with a few
  // sparkles that a text floats over.
  bool solid() const { return !empty() && count >= box.width * box.height / 2; }
  // How many stage pixels both pictures paint.
  int sharedPixels(const DrawnPicture& other) const;
  // The share of the box `area` that it paints.
  double sharePainted(const Rectangle& area) const;
  // The first side ("above", "below", "left", "right") of the box `ink` of a text written on the
  // picture where the `margin` pixels beyond the box are not all the picture's face: painted, and
  // in the colour the picture has at that edge of the box under the text, so that no rim, edge or
  // line of the picture comes that close to the text. None when every side keeps its margin.
  std::optional<std::string> sideWithoutMargin(const Rectangle& ink, int margin) const;
};

// The picture a shown text sits in: the pictures of the value window it belongs to, or the picture
// its caption was written over (a caption and its picture held together); none for a text that
// stands on the screen by itself.
std::vector<const DisplayObject*> pictureOf(const TextField& text);

// What those objects paint on the stage, drawn as they are placed now at full opacity.
DrawnPicture drawnPicture(std::vector<const DisplayObject*> parts);
// The pictures of the stage, each drawn once, by the objects they are drawn from.
class DrawnPictures {
 public:
  const DrawnPicture& of(const std::vector<const DisplayObject*>& parts) {
    auto found = _drawn.find(parts);
    if (found == _drawn.end()) found = _drawn.emplace(parts, drawnPicture(parts)).first;
    return found->second;
  }

 private:
  std::map<std::vector<const DisplayObject*>, DrawnPicture> _drawn;
};

// What an image paints on the stage, placed by `toStage` (a picture as it was before a text was
// drawn into it).
DrawnPicture drawnImage(cairo_surface_t* image, const Matrix& toStage);

}  // namespace vt
