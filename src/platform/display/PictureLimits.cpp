/*
 * Vets the first 29 bytes of a PNG and returns the first reason to refuse it, or an empty string.
 * The checks run from the chunk's framing through its field values to the game's own size limits,
 * so a malformed header is reported as broken before its size is weighed.
 */
#include "platform/display/PictureLimits.h"

#include <algorithm>
#include <cstring>

namespace vt {

namespace {

// Each byte is widened before its shift, so a high first byte cannot overflow a signed int. The
// bytes 00 00 0D 30 give 13 * 256 + 48 = 3376.
std::uint32_t bigEndian(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The bit depths each PNG colour type allows.
struct ColourType {
  int type;
  const char* name;
  std::initializer_list<int> depths;
};
const ColourType COLOUR_TYPES[] = {
    {0, "grey", {1, 2, 4, 8, 16}},   {2, "RGB", {8, 16}},       {3, "palette", {1, 2, 4, 8}},
    {4, "grey with alpha", {8, 16}}, {6, "RGB with alpha", {8, 16}},
};

// The header chunk: its length and type, then width, height, bit depth, colour type, compression,
// filter and interlace methods.
constexpr std::size_t SIGNATURE = 8, HEADER_END = SIGNATURE + 8 + 13;
// PNG sizes are below 2^31 each way.
constexpr std::uint32_t PNG_MAX_SIDE = 0x7FFFFFFF;

}  // namespace

std::string checkPngHeader(const std::uint8_t* bytes, std::size_t size) {
  // This one test covers every read below: the last, header[12], is byte 28 of the 29 required.
  if (size < HEADER_END) return "broken PNG: it ends inside its header";
  const std::uint8_t* chunk = bytes + SIGNATURE;
  if (bigEndian(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0)
    return "broken PNG: it does not start with its header chunk";
  const std::uint8_t* header = chunk + 8;
  const std::uint32_t width = bigEndian(header), height = bigEndian(header + 4);
  const int depth = header[8], colour = header[9];
  const std::string pixels = std::to_string(width) + "x" + std::to_string(height) + " pixels";
  // A zero side has to be caught here, because refusal would find 0 pixels within its limits.
  if (width == 0 || height == 0) return "broken PNG: its header gives a size of " + pixels + ", with none to show";
  if (width > PNG_MAX_SIDE || height > PNG_MAX_SIDE)
    return "broken PNG: its header gives a size of " + pixels + ", beyond what PNG allows";
  const auto* type = std::ranges::find(COLOUR_TYPES, colour, &ColourType::type);
  if (type == std::end(COLOUR_TYPES))
    return "broken PNG: colour type " + std::to_string(colour) + " is not one of PNG's";
  // For example, depth 4 passes with colour type 3 but is refused with type 2, which allows 8 and
  // 16.
  if (std::ranges::find(type->depths, depth) == type->depths.end())
    return "broken PNG: a bit depth of " + std::to_string(depth) + " does not go with colour type " +
           std::to_string(colour) + " (" + type->name + ")";
  if (header[10] != 0 || header[11] != 0 || header[12] > 1)
    return "broken PNG: its header names a compression, filter or interlace method PNG does not have";
  return PictureLimits::refusal(width, height);
}

}  // namespace vt
