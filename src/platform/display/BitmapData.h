#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

class DisplayObject;
struct BlurFilter;

// A picture in memory: 32-bit pixels (0xAARRGGBB to callers), shared by every Bitmap that shows it.
// Opaque pictures have no alpha channel. After dispose() the picture is 0x0 and every operation on it
// does nothing. Pictures made by sharedCopy() share one pixel buffer until one of them is written
// to, which first gives that one pixels of its own; disposing one leaves the others whole.
class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
  // Takes ownership of an image surface (ARGB32 or RGB24).
  explicit BitmapData(cairo_surface_t* surface);
  ~BitmapData();
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;

  // The largest picture file read: a picture of the largest size the game decodes (PictureLimits),
  // stored without compression, is 35 MB.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

  // Reads a PNG or JPEG file (recognised by its first bytes). Returns null and sets `error` when the file
  // is missing, too large or not a picture the game decodes.
  static std::shared_ptr<BitmapData> load(const std::string& path, std::string* error = nullptr);
  // The same with only the reason in `error`, for messages that name the file themselves.
  static std::shared_ptr<BitmapData> decodeFile(const std::filesystem::path& path, std::string& error);
  static std::shared_ptr<BitmapData> decode(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

  int width() const { return _width; }
  int height() const { return _height; }
  bool transparent() const { return _transparent; }
  bool disposed() const { return _surface == nullptr; }
  Rectangle rect() const { return {0, 0, double(_width), double(_height)}; }

  // 0 outside the picture.
  std::uint32_t getPixel32(int x, int y) const;
  std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const Rectangle& rect, std::uint32_t argb);
  // Copies a rectangle of `source` to `dest` (pixels replaced, or blended over with mergeAlpha).
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest, bool mergeAlpha = false);
  // Draws a display object (its content, children, filters, colour transform and mask; not its own
  // transform, alpha or visibility) through `matrix`, over the existing pixels. Defined with the
  // renderer it draws through (platform/render/TreeDrawing.cpp).
  void draw(const DisplayObject& source, const Matrix& matrix = {}, bool smoothing = true);
  void draw(const BitmapData& source, const Matrix& matrix = {}, bool smoothing = true);
  // Blurs a rectangle of `source` into this picture at `dest`.
  void applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point dest, const BlurFilter& blur);
  std::shared_ptr<BitmapData> clone() const;
  // A new, independent picture with the same pixels, sharing them until either is changed.
  std::shared_ptr<BitmapData> sharedCopy() const;
  void dispose();

  // For reading (drawing from); the picture's own operations do the writing.
  cairo_surface_t* surface() const { return _surface; }
  std::uint64_t id() const { return _id; }
  // Changes on every pixel change; call markChanged() after writing to surface() directly.
  std::uint64_t version() const { return _version; }
  void markChanged();

 private:
  // Before a write: pixels still shared with another picture are copied first.
  void ownPixels();


  cairo_surface_t* _surface = nullptr;
  int _width = 0, _height = 0;
  bool _transparent = true;
  std::uint64_t _id;
  std::uint64_t _version = 0;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace vt
