/*
 * Draws a translucent rounded box sized from a text's position, measurements and margins.
 */
#include "widgets/TextBackgroundBox.h"

namespace vt {

std::shared_ptr<Container> makeTextBackgroundBox(double x, double y, double textWidth, double textHeight,
                                                 int leftMargin, int rightMargin, int topMargin, int bottomMargin,
                                                 int cornerRadius) {
  auto box = std::make_shared<Container>();
  Graphics& g = box->graphics();
  g.beginFill(0x000000, 0.4);
  // The width counts from the shifted left edge: text 100 wide with margins 5 and 10 ends at x +
  // 105.
  g.drawRoundRect(x - leftMargin, y - topMargin, textWidth + rightMargin, textHeight + bottomMargin, cornerRadius);
  g.endFill();
  return box;
}

}  // namespace vt
