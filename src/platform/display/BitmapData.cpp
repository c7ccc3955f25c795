/*
 * Holds pictures as cairo image surfaces and does the pixel reading, writing, copying and blurring
 * on them. Loading runs from load() through decodeFile() to decode(), which hands the decoded
 * surface to a new picture. Several pictures may hold references to one surface, so a drawing
 * operation calls ownPixels() before it touches pixels and raises _version afterwards. A null
 * _surface stands for a disposed or failed picture and goes with a size of 0x0, which the
 * operations check first.
 */
#include "platform/display/BitmapData.h"

#include <cairo.h>

#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/display/CairoMatrix.h"
#include "platform/display/Filters.h"
#include "platform/display/ImageDecoding.h"
#include "platform/paths/FileRead.h"
#include "platform/raster/BoxBlur.h"
#include "platform/raster/Pixels.h"

namespace vt {

namespace {
// Starts at 1, so no picture has the id 0 that Container::contentVersion() reports in the same
// place. Atomic, so pictures made on different threads still get different ids.
std::atomic<std::uint64_t> nextBitmapId{1};

void setSourceArgb(cairo_t* cr, std::uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                        (argb >> 24) / 255.0);
}

void pathRect(cairo_t* cr, const Rectangle& r) { cairo_rectangle(cr, r.x, r.y, r.width, r.height); }
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : _width(std::max(0, width)), _height(std::max(0, height)), _transparent(transparent), _id(nextBitmapId++) {
  _surface = cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, _width, _height);
  // Cairo reports failure through the status of the returned surface, not through a null pointer.
  // A failed picture ends in the same state as a disposed one, so callers can test disposed().
  if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) {
    log("picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels cannot be made: " +
        cairo_status_to_string(cairo_surface_status(_surface)));
    cairo_surface_destroy(_surface);
    _surface = nullptr;
    _width = _height = 0;
    return;
  }
  fillRect(rect(), transparent ? fillColor : (fillColor | 0xFF000000u));
}

// The surface's reference passes to this picture and dispose() gives it back; the caller must not
// destroy it as well.
BitmapData::BitmapData(cairo_surface_t* surface) : _surface(surface), _id(nextBitmapId++) {
  _width = cairo_image_surface_get_width(surface);
  _height = cairo_image_surface_get_height(surface);
  _transparent = cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24;
}

BitmapData::~BitmapData() { dispose(); }

std::shared_ptr<BitmapData> BitmapData::load(const std::string& path, std::string* error) {
  std::string why;
  auto picture = decodeFile(path, why);
  if (!picture && error) *error = path + ": " + why;
  return picture;
}

std::shared_ptr<BitmapData> BitmapData::decodeFile(const std::filesystem::path& path, std::string& error) {
  const FileRead file = readFileWithin(path, MAX_FILE_BYTES);
  if (!file) {
    error = "the file " + file.why();
    return nullptr;
  }
  return decode(file.bytes, &error);
}

std::shared_ptr<BitmapData> BitmapData::decode(const std::vector<std::uint8_t>& bytes, std::string* error) {
  std::string why;
  cairo_surface_t* surface = decodeImage(bytes, why);
  if (!surface) {
    if (error) *error = why;
    return nullptr;
  }
  return std::make_shared<BitmapData>(surface);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  // Drawing that cairo still holds back must reach the memory before the pixels are read directly.
  cairo_surface_flush(_surface);
  const auto* row = cairo_image_surface_get_data(_surface) + y * cairo_image_surface_get_stride(_surface);
  const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
  // Cairo keeps ARGB32 colours multiplied by their alpha: half-transparent red, 0x80FF0000 to
  // callers, is stored as 0x80800000. In RGB24 the top byte is undefined, so it is replaced by
  // full alpha.
  return _transparent ? pixels::unpremultiply(pixel) : (pixel | 0xFF000000u);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height) return;
  // Must come before the row address is taken, since it may replace _surface and with it the pixel
  // memory.
  ownPixels();
  cairo_surface_flush(_surface);
  auto* row = cairo_image_surface_get_data(_surface) + y * cairo_image_surface_get_stride(_surface);
  reinterpret_cast<std::uint32_t*>(row)[x] = _transparent ? pixels::premultiply(argb) : (argb | 0xFF000000u);
  cairo_surface_mark_dirty(_surface);
  ++_version;
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
  if (!_surface) return;
  ownPixels();
  cairo_t* cr = cairo_create(_surface);
  // SOURCE replaces the old pixels, alpha included. With the default OVER, filling with a
  // transparent colour would leave the picture as it was instead of clearing it.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  setSourceArgb(cr, argb);
  pathRect(cr, r);
  cairo_fill(cr);
  cairo_destroy(cr);
  ++_version;
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest, bool mergeAlpha) {
  if (!_surface || !source._surface) return;
  // Clipping may move the left or top edge, and the destination moves by the same amount. With
  // sourceRect.x = -2 and dest.x = 10, the copy starts at source column 0 and lands at column 12.
  const Rectangle from = sourceRect.intersected(source.rect());
  if (from.isEmpty()) return;
  ownPixels();
  // Only whole pixels are copied.
  const double dx = std::floor(dest.x + (from.x - sourceRect.x)), dy = std::floor(dest.y + (from.y - sourceRect.y));
  cairo_t* cr = cairo_create(_surface);
  cairo_set_operator(cr, mergeAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
  // The offset places the source's own origin so that its pixel at `from` falls on (dx, dy):
  // copying from column 5 to column 12 puts the origin at 7.
  cairo_set_source_surface(cr, source._surface, dx - std::floor(from.x), dy - std::floor(from.y));
  cairo_rectangle(cr, dx, dy, std::ceil(from.width), std::ceil(from.height));
  cairo_fill(cr);
  cairo_destroy(cr);
  ++_version;
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, bool smoothing) {
  if (!_surface || !source._surface) return;
  ownPixels();
  cairo_t* cr = cairo_create(_surface);
  // Set before the source, because cairo fixes a source pattern to the transform in force when it
  // is set. In the other order the picture would be drawn untransformed.
  setMatrix(cr, matrix);
  cairo_set_source_surface(cr, source._surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  ++_version;
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point dest,
                             const BlurFilter& blur) {
  if (!_surface || !source._surface) return;
  const Rectangle from = sourceRect.intersected(source.rect());
  if (from.isEmpty()) return;
  // The blur works on a separate copy, so `source` stays unchanged and may be this same picture.
  // The copy is always transparent, whatever the source's format, and only as large as the clipped
  // rectangle, so the blur does not spread beyond it.
  BitmapData scratch(int(std::ceil(from.width)), int(std::ceil(from.height)), true, 0);
  scratch.copyPixels(source, from, {0, 0});
  boxBlur(scratch._surface, blur.blurX, blur.blurY, blur.quality);
  copyPixels(scratch, scratch.rect(), dest);
}

// Copies the pixels at once, unlike sharedCopy(). The fill with 0 only prepares the surface, as
// copyPixels() then replaces all of it.
std::shared_ptr<BitmapData> BitmapData::clone() const {
  auto copy = std::make_shared<BitmapData>(_width, _height, _transparent, 0);
  copy->copyPixels(*this, rect(), {0, 0});
  return copy;
}

std::shared_ptr<BitmapData> BitmapData::sharedCopy() const {
  if (!_surface) {
    auto empty = std::make_shared<BitmapData>(0, 0, _transparent, 0);
    empty->dispose();
    return empty;
  }
  // The new picture takes over the extra reference taken here. That raised count is how
  // ownPixels() later sees that the pixels are shared.
  return std::make_shared<BitmapData>(cairo_surface_reference(_surface));
}

void BitmapData::ownPixels() {
  // A count of 1 means that nobody else holds the surface, so it can be written in place. Of three
  // pictures sharing one surface, the first to write copies it and leaves a count of 2, the second
  // leaves 1, and the third writes without copying.
  if (cairo_surface_get_reference_count(_surface) <= 1) return;
  cairo_surface_t* own = cairo_image_surface_create(cairo_image_surface_get_format(_surface), _width, _height);
  if (cairo_surface_status(own) != CAIRO_STATUS_SUCCESS) {
    log("picture of " + std::to_string(_width) + "x" + std::to_string(_height) +
        " pixels cannot be copied for a change: " + cairo_status_to_string(cairo_surface_status(own)));
    cairo_surface_destroy(own);
    return;
  }
  // The same format and width give the same row stride: the pixels copy as one block.
  cairo_surface_flush(_surface);
  std::memcpy(cairo_image_surface_get_data(own), cairo_image_surface_get_data(_surface),
              static_cast<std::size_t>(cairo_image_surface_get_stride(_surface)) * static_cast<std::size_t>(_height));
  cairo_surface_mark_dirty(own);
  // Gives up only this picture's reference; the others keep the old surface with its pixels
  // unchanged.
  cairo_surface_destroy(_surface);
  _surface = own;
}

// May be called repeatedly, and the destructor relies on that. The version rises so that a Bitmap
// showing this picture reports a different content version.
void BitmapData::dispose() {
  if (!_surface) return;
  cairo_surface_destroy(_surface);
  _surface = nullptr;
  _width = _height = 0;
  ++_version;
}

void BitmapData::markChanged() {
  if (_surface) cairo_surface_mark_dirty(_surface);
  ++_version;
}

}  // namespace vt
