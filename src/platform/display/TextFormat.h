#pragma once
#include <cstdint>
#include <string>

namespace vt {

enum class TextAlign { Left, Center, Right, Justify };
// How a text field fits its box to the text: not at all, or keeping its left edge, centre or right edge.
enum class AutoSize { None, Left, Center, Right };

// The look of a text field's text. Sizes and spacing are in pixels; the face is a family name that the
// game's font configuration maps to an installed font ("Arial", "Arial Black", "_sans" ...).
struct TextFormat {
  // Font sizes are held to 1..MAX_SIZE pixels.
  static constexpr int MAX_SIZE = 1000;

  std::string font = "_sans";
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false;
  bool italic = false;
  TextAlign align = TextAlign::Left;
  double letterSpacing = 0;
  double leading = 0;
  bool operator==(const TextFormat&) const = default;
};

}  // namespace vt
