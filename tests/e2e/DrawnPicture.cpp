/*
 * Paints display objects, or a single image, onto a transparent surface the size of the stage and
 * keeps the result as per-pixel colours, opacity flags, a count and a bounding box. The measuring
 * methods then read only those arrays, so they describe the moment of drawing and not later
 * changes to the objects. Every array is indexed as y * STAGE_WIDTH + x, which lets two pictures
 * be compared pixel by pixel. For a text, pictureOf picks the objects, drawnPicture draws them,
 * and the measurements follow.
 */
#include "DrawnPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"
#include "widgets/M2TextField.h"
#include "widgets/MWindow.h"

namespace vt {

namespace {

// A pixel painted at least this opaque belongs to the picture.
constexpr unsigned OPAQUE = 0x80;
// Two pixels of a picture show one face when no channel differs by more than this: a gradient or
// a soft gloss stays within it from one pixel to the next, a rim or a drawn line does not.
constexpr int SAME_FACE = 40;

// Compares all four bytes, alpha included. 0xFF202020 and 0xFF484848 differ by 40 per colour
// channel and still match; 0xFF494949 would not.
bool sameFace(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > SAME_FACE)
      return false;
  return true;
}

bool isText(const DisplayObject& object) {
  return dynamic_cast<const TextField*>(&object) || dynamic_cast<const M2TextField*>(&object);
}

// Every visible object of the subtree that paints something of its own, texts left out.
void eachPainter(const DisplayObject& object, const std::function<void(const DisplayObject&)>& paint) {
  // A hidden object or a text ends the walk here, so nothing below it is painted either.
  if (!object.visible() || isText(object)) return;
  // A container with no content of its own is skipped, but its children are still visited, after
  // it, so that they paint over it.
  if (!object.contentBounds().isEmpty()) paint(object);
  for (const auto& child : object.displayedChildren()) eachPainter(*child, paint);
}

}  // namespace

int DrawnPicture::sharedPixels(const DrawnPicture& other) const {
  const Rectangle both = box.intersected(other.box);
  if (both.isEmpty()) return 0;
  int shared = 0;
  // The box edges are whole numbers within the stage, so the casts lose nothing and the index
  // stays in range.
  for (int y = static_cast<int>(both.y); y < static_cast<int>(both.bottom()); ++y)
    for (int x = static_cast<int>(both.x); x < static_cast<int>(both.right()); ++x) {
      const auto at = static_cast<std::size_t>(y * Host::STAGE_WIDTH + x);
      shared += pixels[at] && other.pixels[at];
    }
  return shared;
}

double DrawnPicture::sharePainted(const Rectangle& area) const {
  // Clipping keeps the index below in range; whatever part of the area lies off the stage does not
  // count towards the share.
  const Rectangle on = area.intersected({0, 0, double(Host::STAGE_WIDTH), double(Host::STAGE_HEIGHT)});
  if (empty() || on.isEmpty()) return 0;
  int painted = 0, all = 0;
  // Pixels touched only in part count whole: an area from x 10.5 to 12.2 takes columns 10, 11 and
  // 12.
  for (int y = static_cast<int>(on.y); y < static_cast<int>(std::ceil(on.bottom())); ++y)
    for (int x = static_cast<int>(on.x); x < static_cast<int>(std::ceil(on.right())); ++x, ++all)
      painted += pixels[static_cast<std::size_t>(y * Host::STAGE_WIDTH + x)];
  return all == 0 ? 0 : static_cast<double>(painted) / all;
}

std::optional<std::string> DrawnPicture::sideWithoutMargin(const Rectangle& ink, int margin) const {
  // The stage pixels the ink covers, first to last.
  const int left = static_cast<int>(std::floor(ink.x)), right = static_cast<int>(std::ceil(ink.right())) - 1;
  // The last row is inclusive. Ink from y 106 with height 22 ends at row 127, with height 22.5 at
  // row 128.
  const int top = static_cast<int>(std::floor(ink.y)), bottom = static_cast<int>(std::ceil(ink.bottom())) - 1;
  const auto painted = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < Host::STAGE_WIDTH && y < Host::STAGE_HEIGHT &&
           pixels[static_cast<std::size_t>(y * Host::STAGE_WIDTH + x)];
  };
  // Has no range check of its own, so painted() must have accepted the same pixel first.
  const auto colour = [&](int x, int y) { return colours[static_cast<std::size_t>(y * Host::STAGE_WIDTH + x)]; };
  // From each pixel of a side of the box outwards: the face there, then `margin` pixels of it.
  const auto keeps = [&](int x, int y, int dx, int dy) {
    if (!painted(x, y)) return false;
    // Each step is compared with the starting pixel, not with the one before it, so a gradient
    // adds up: 25 per pixel passes one step and fails the second at 50.
    for (int step = 1; step <= margin; ++step)
      if (!painted(x + step * dx, y + step * dy) || !sameFace(colour(x, y), colour(x + step * dx, y + step * dy)))
        return false;
    return true;
  };
  struct Side {
    const char* name;
    int dx, dy;
  };
  // The order decides the answer when several sides fail: the first one listed is returned.
  for (const Side side : {Side{"above", 0, -1}, Side{"below", 0, 1}, Side{"left", -1, 0}, Side{"right", 1, 0}}) {
    const bool across = side.dy != 0;
    const int from = across ? left : top, to = across ? right : bottom;
    // Only pixels straight out from the ink's edges are looked at; the diagonal corners beyond the
    // box are not.
    for (int along = from; along <= to; ++along) {
      const int x = across ? along : (side.dx < 0 ? left : right);
      const int y = across ? (side.dy < 0 ? top : bottom) : along;
      if (!keeps(x, y, side.dx, side.dy)) return side.name;
    }
  }
  return std::nullopt;
}

std::vector<const DisplayObject*> pictureOf(const TextField& text) {
  std::vector<const DisplayObject*> parts;
  // A value window: its face and any bar drawn with it.
  for (const DisplayObject* up = text.parent(); up; up = up->parent())
    if (const auto* window = dynamic_cast<const MWindow*>(up)) {
      for (const auto& part : window->displayedChildren())
        if (!isText(*part)) parts.push_back(part.get());
      // The nearest window settles the answer, even when it holds nothing but texts.
      return parts;
    }
  // A caption written over a picture: the styled text and one picture held together, alone.
  const DisplayObject* styled = text.parent();
  // A text without a parent gives a null here, which the cast passes on as null, so the second
  // test is never reached.
  if (!dynamic_cast<const M2TextField*>(styled) || !styled->parent()) return parts;
  for (const auto& sibling : styled->parent()->displayedChildren()) {
    if (sibling.get() == styled) continue;
    if (!dynamic_cast<const Bitmap*>(sibling.get())) return {};
    parts.push_back(sibling.get());
  }
  // With no picture, or with several, there is no single one the caption belongs to.
  if (parts.size() != 1) parts.clear();
  return parts;
}

namespace {

// What `paint` paints on a clear stage.
DrawnPicture drawnOnStage(const std::function<void(cairo_t*)>& paint) {
  DrawnPicture picture;
  const int width = Host::STAGE_WIDTH, height = Host::STAGE_HEIGHT;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  paint(cr);
  cairo_destroy(cr);
  // Cairo requires pending drawing to be flushed before the pixel memory is read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  picture.pixels.assign(static_cast<std::size_t>(width * height), 0);
  picture.colours.assign(static_cast<std::size_t>(width * height), 0);
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The stride is in bytes and may exceed the row's own width, so the row is found before the
      // cast to 32-bit pixels.
      const std::uint32_t colour = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
      picture.colours[static_cast<std::size_t>(y * width + x)] = colour;
      // The colour is stored even for fainter pixels; only the flag, count and box leave them out.
      if ((colour >> 24) < OPAQUE) continue;
      picture.pixels[static_cast<std::size_t>(y * width + x)] = 1;
      ++picture.count;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  cairo_surface_destroy(surface);
  // Both ends are inclusive, hence the + 1: columns 200 to 299 give a width of 100. When nothing
  // was painted, right is still -1 and the box stays empty.
  if (right >= 0) picture.box = {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
  return picture;
}

void placeOnStage(cairo_t* cr, const Matrix& m) {
  // Cairo's matrix fields come in the order xx, yx, xy, yy, x0, y0.
  const cairo_matrix_t toStage{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &toStage);
}

}  // namespace

DrawnPicture drawnPicture(std::vector<const DisplayObject*> parts) {
  DrawnPicture picture = drawnOnStage([&parts](cairo_t* cr) {
    for (const DisplayObject* part : parts)
      eachPainter(*part, [cr](const DisplayObject& painter) {
        cairo_save(cr);
        // The matrix replaces the current one instead of adding to it, so each painter is placed
        // by its own full transform.
        placeOnStage(cr, painter.concatenatedMatrix());
        painter.drawContent(cr, 1);
        cairo_restore(cr);
      });
  });
  // Moved only after the drawing, which reads the list by reference.
  picture.parts = std::move(parts);
  return picture;
}

DrawnPicture drawnImage(cairo_surface_t* image, const Matrix& toStage) {
  return drawnOnStage([&](cairo_t* cr) {
    // Must come before the source is set, because cairo fixes a source's position by the matrix in
    // force at that call.
    placeOnStage(cr, toStage);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
  });
}

}  // namespace vt
