#include "DrawnPicture.h"

#include <cairo.h>

#include <algorithm>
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

bool isText(const DisplayObject& object) {
  return dynamic_cast<const TextField*>(&object) || dynamic_cast<const M2TextField*>(&object);
}

// Every visible object of the subtree that paints something of its own, texts left out.
void eachPainter(const DisplayObject& object, const std::function<void(const DisplayObject&)>& paint) {
  if (!object.visible() || isText(object)) return;
  if (!object.contentBounds().isEmpty()) paint(object);
  for (const auto& child : object.displayedChildren()) eachPainter(*child, paint);
}

}  // namespace

int DrawnPicture::sharedPixels(const DrawnPicture& other) const {
  const Rectangle both = box.intersected(other.box);
  if (both.isEmpty()) return 0;
  int shared = 0;
  for (int y = static_cast<int>(both.y); y < static_cast<int>(both.bottom()); ++y)
    for (int x = static_cast<int>(both.x); x < static_cast<int>(both.right()); ++x) {
      const auto at = static_cast<std::size_t>(y * Host::STAGE_WIDTH + x);
      shared += pixels[at] && other.pixels[at];
    }
  return shared;
}

std::vector<const DisplayObject*> pictureOf(const TextField& text) {
  std::vector<const DisplayObject*> parts;
  // A value window: its face and any bar drawn with it.
  for (const DisplayObject* up = text.parent(); up; up = up->parent())
    if (const auto* window = dynamic_cast<const MWindow*>(up)) {
      for (const auto& part : window->displayedChildren())
        if (!isText(*part)) parts.push_back(part.get());
      return parts;
    }
  // A caption written over a picture: the styled text and one picture held together, alone.
  const DisplayObject* styled = text.parent();
  if (!dynamic_cast<const M2TextField*>(styled) || !styled->parent()) return parts;
  for (const auto& sibling : styled->parent()->displayedChildren()) {
    if (sibling.get() == styled) continue;
    if (!dynamic_cast<const Bitmap*>(sibling.get())) return {};
    parts.push_back(sibling.get());
  }
  if (parts.size() != 1) parts.clear();
  return parts;
}

DrawnPicture drawnPicture(std::vector<const DisplayObject*> parts) {
  DrawnPicture picture;
  picture.parts = std::move(parts);
  const int width = Host::STAGE_WIDTH, height = Host::STAGE_HEIGHT;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  for (const DisplayObject* part : picture.parts)
    eachPainter(*part, [cr](const DisplayObject& painter) {
      const Matrix m = painter.concatenatedMatrix();
      const cairo_matrix_t toStage{m.a, m.b, m.c, m.d, m.tx, m.ty};
      cairo_save(cr);
      cairo_set_matrix(cr, &toStage);
      painter.drawContent(cr, 1);
      cairo_restore(cr);
    });
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  picture.pixels.assign(static_cast<std::size_t>(width * height), 0);
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if ((reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) < OPAQUE) continue;
      picture.pixels[static_cast<std::size_t>(y * width + x)] = 1;
      ++picture.count;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  cairo_surface_destroy(surface);
  if (right >= 0) picture.box = {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
  return picture;
}

}  // namespace vt
