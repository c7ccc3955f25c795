/*
 * Stacks four filled rectangles of one cell each and takes them away row by row, the emptied array
 * slot recording that a row is gone.
 */
#include "slots/reels/SymbolMask.h"

namespace vt {

SymbolMask::SymbolMask(const Rectangle& symbolsSize)
    : _symbolWidth(static_cast<int>(symbolsSize.width)), _symbolHeight(static_cast<int>(symbolsSize.height)) {
  for (int row = 0; row < MAX_ROWS; ++row) {
    auto rect = std::make_shared<Shape>();
    Graphics& g = rect->graphics();
    g.lineStyle(1, 0x000000);
    g.beginFill(0xFF0000);
    g.drawRect(0, row * _symbolHeight, _symbolWidth, _symbolHeight);
    g.endFill();
    _masks[static_cast<std::size_t>(row)] = rect;
    addChild(rect);
  }
}

void SymbolMask::hideSymbol(int row) {
  if (row < 0 || row >= MAX_ROWS) return;
  ShapePtr& rect = _masks[static_cast<std::size_t>(row)];
  if (!rect) return;
  removeChild(rect);
  // Clearing the slot makes rowShown report false and a second call for this row return early.
  rect.reset();
}

bool SymbolMask::rowShown(int row) const {
  return row >= 0 && row < MAX_ROWS && _masks[static_cast<std::size_t>(row)] != nullptr;
}

}  // namespace vt
