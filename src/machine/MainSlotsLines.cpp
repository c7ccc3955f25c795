#include "machine/MainSlotsLines.h"

namespace vt {

Lines::Style MainSlotsLines::style() {
  Style style;
  style.group = "MainSlots";
  style.linePositions = LinePositions();
  style.withTabs = false;
  style.previewEndsInLineSet = true;
  return style;
}

MainSlotsLines::MainSlotsLines(IAssetAccess& assets, const PayTable& payTable) : Lines(assets, payTable, style()) {}

}  // namespace vt
