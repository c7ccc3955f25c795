#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "slots/SymbolTypes.h"
#include "widgets/M2TextField.h"

namespace vt {

// One tile of the pay-table pages: the tile background, the text of what the symbol pays for five,
// four and three of a kind (and two, when it pays for two) with its type label below, and the
// symbol's picture on top.
class PayTableSymbol : public Container {
 public:
  // One way of writing the pays: the template, which counts fill its placeholders before the label,
  // the unscaled font size and the unscaled top of the text.
  struct PayTextLayout {
    const char* textTemplate;
    std::vector<int> counts;
    int fontSize;
    double top;     // on the 600-high design base
    double lift;    // pixels taken off after scaling
  };
  static const PayTextLayout FIVE_REELS_WITH_PAIRS;
  static const PayTextLayout FIVE_REELS;
  static const PayTextLayout OTHER_REEL_COUNTS;
  static const PayTextLayout& layoutFor(const SymbolPays& wins, int reelCount);

  PayTableSymbol(const BitmapDataPtr& background, const BitmapPtr& symbol, const SymbolPays& wins, int ReelCount,
                 std::uint32_t TextColor, const std::string& symType);

  const M2TextField& payText() const { return *_payText; }

 private:
  M2TextFieldPtr _payText;
};

}  // namespace vt
