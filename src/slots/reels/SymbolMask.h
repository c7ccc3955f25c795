#pragma once
#include <array>

#include "platform/display/Container.h"
#include "platform/display/Geometry.h"
#include "platform/display/Shape.h"

namespace vt {

// The clip mask a reel lays over its view while it shows win animations: one filled rectangle per
// row (rows 0 to 3). Removing a row's rectangle hides the static symbol of that row, so that only
// its animation shows there.
class SymbolMask : public Container {
 public:
  static constexpr int MAX_ROWS = 4;

  explicit SymbolMask(const Rectangle& symbolsSize);

  // Removes the rectangle of row 0..3; any other row, or one removed already, changes nothing.
  void hideSymbol(int row);
  bool rowShown(int row) const;

 private:
  std::array<ShapePtr, MAX_ROWS> _masks;
  int _symbolWidth;
  int _symbolHeight;
};

using SymbolMaskPtr = std::shared_ptr<SymbolMask>;

}  // namespace vt
