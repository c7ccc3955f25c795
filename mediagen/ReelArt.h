#pragma once
#include <cstdint>

namespace vt::media {

class Canvas;

// The glyph of a reel symbol.
enum class Glyph { Wild, Jackpot, Seven, Bar, Bell, Cherry, Diamond, Clover, Bonus, Scatter, Gem };

struct SymbolArt {
  Glyph glyph;
  const char* label;
  std::uint32_t colour;
};

// One pay line: the row it crosses on each reel (0 = top) and its picture's corner.
struct PayLineArt {
  int rows[5];
  int x;
  int y;
};

inline constexpr int SYMBOL_COUNT = 30;
inline constexpr int PAY_LINE_COUNT = 18;
extern const SymbolArt SYMBOLS[SYMBOL_COUNT];
extern const PayLineArt PAY_LINES[PAY_LINE_COUNT];
extern const std::uint32_t PAY_LINE_COLOURS[PAY_LINE_COUNT];

// Draws symbol `id` into the cell of `size` at (x, y).
void drawSymbol(Canvas& c, int id, double x, double y, double size);
// The picture size of pay line `index` (0-based) and its path in picture coordinates.
void payLineSize(int index, int& width, int& height);
void drawPayLine(Canvas& c, int index, double dx, double dy, double scale, double lineWidth);

}  // namespace vt::media
