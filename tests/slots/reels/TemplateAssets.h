#pragma once
#include <memory>
#include <string>

#include "TestCatalogue.h"
#include "reels/CodedStrip.h"
#include "slots/PayTable.h"

namespace vt {

// The engine's pay table with a chosen number of lines and rows.
class ShapedPayTable : public PayTable {
 public:
  ShapedPayTable(int lines, int rows) : _lines(lines), _rows(rows) {}
  int MaxLines() const override { return _lines; }
  int numRows() const override { return _rows; }

 private:
  int _lines, _rows;
};

inline constexpr int TEMPLATE_TAB_WIDTH = 60;
inline constexpr int TEMPLATE_TAB_HEIGHT = 32;
inline constexpr std::uint32_t TEMPLATE_TAB_GREY = 0xFF808080;

// The template's pay-line pictures of group "slot": lines 1..`lines` and fifteen tabs on each side.
inline void addTemplateLineAssets(test::TestCatalogue& assets, int lines) {
  for (int k = 1; k <= lines; ++k)
    assets.pictures["slot:Line" + std::to_string(k)] = std::make_shared<BitmapData>(676, 400, true, 0x80FF0000);
  for (int p = 1; p <= 15; ++p)
    for (const char* side : {"LineStart", "LineEnd"})
      assets.pictures["slot:" + std::string(side) + std::to_string(p)] =
          std::make_shared<BitmapData>(TEMPLATE_TAB_WIDTH, TEMPLATE_TAB_HEIGHT, true, TEMPLATE_TAB_GREY);
}

// The template's reel window as the reels see it: the frame, a coded strip of its 24 symbols in
// cells of 120 x `cellHeight`, the line pictures and the stop and win sounds.
inline void addTemplateReelAssets(test::TestCatalogue& assets, int lines, int cellHeight) {
  assets.pictures["slot:Frame"] = std::make_shared<BitmapData>(700, 420, true, 0xFF202040);
  assets.pictures["slot:Symbols"] = makeCodedStrip(24, cellHeight, 120);
  addTemplateLineAssets(assets, lines);
  for (const char* sound : {"stop", "win"}) assets.sound(std::string("slot:") + sound);
}

}  // namespace vt
