#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"

namespace vt {

// A symbol strip whose pixels tell where they came from: the pixel at (x, y) of cell N reads
// 0xFF000000 | N << 16 | (y within the cell), so a view drawn from it can be decoded row by row.
// Cells are square unless a width is given.
inline BitmapDataPtr makeCodedStrip(int cells, int cellSize = 121, int cellWidth = 0) {
  const int width = cellWidth > 0 ? cellWidth : cellSize;
  auto strip = std::make_shared<BitmapData>(width, cells * cellSize, true, 0);
  for (int symbol = 0; symbol < cells; ++symbol)
    for (int within = 0; within < cellSize; ++within)
      strip->fillRect({0, double(symbol * cellSize + within), double(width), 1},
                      0xFF000000u | std::uint32_t(symbol) << 16 | std::uint32_t(within));
  return strip;
}

// The strip cell a coded pixel came from.
struct CodedCell {
  int symbol;
  int within;
  bool operator==(const CodedCell&) const = default;
};
inline CodedCell decodeCell(std::uint32_t pixel) {
  return {int(pixel >> 16 & 0xFF), int(pixel & 0xFFFF)};
}

}  // namespace vt
