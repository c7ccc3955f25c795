#pragma once
#include <cstdint>
#include <string>

namespace vt {

// The largest picture the game decodes: as many pixels as sixteen stages of 960x576 (four wide,
// four high), 35 MB decoded, and no side beyond 16384 pixels. The game shows at most one stage at
// a time; its largest built-in picture, a frame sheet of 3376x1120, is under half of it, and its
// tallest, a strip of reel symbols of 121x3630, well inside. A larger picture is refused from its
// header, before any of its pixels are decoded.
struct PictureLimits {
  static constexpr std::uint64_t MAX_PIXELS = 16ull * 960 * 576;
  static constexpr std::uint64_t MAX_SIDE = 16384;

  // Why a picture of that size is refused, or nothing when it is within the limits.
  static std::string refusal(std::uint64_t width, std::uint64_t height) {
    const std::string size = "the picture is " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
    if (width > MAX_SIDE || height > MAX_SIDE)
      return size + ", wider or taller than the " + std::to_string(MAX_SIDE) + " the game decodes";
    if (width * height > MAX_PIXELS)
      return size + ", more than the " + std::to_string(MAX_PIXELS) + " pixels the game decodes";
    return {};
  }
};

// Checks a PNG's header (its first chunk) before the picture is decoded: the decoder's own errors
// do not tell a picture of no pixels, an unknown colour type or an oversized picture from a lack
// of memory. Returns why the PNG is refused, or nothing.
std::string checkPngHeader(const std::uint8_t* bytes, std::size_t size);

}  // namespace vt
