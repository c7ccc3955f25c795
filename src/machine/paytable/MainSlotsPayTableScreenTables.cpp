#include "machine/paytable/MainSlotsPayTableScreenTables.h"

namespace vt::payTableTexts {

const char* const RULES =
    "3 or more Scatters triggers FreeSpins. 3 or more line Bonus symbols triggers the 'ZUV OVOD URO' Bonus.\n"
    "When credit is less than $1.00 just restart the game to credit $200.0\n"
    "4 or more normal symbols triggers the 'Double Or Nothing' bonus. ";

const std::vector<TypeLabel>& TYPE_LABELS() {
  static const std::vector<TypeLabel> labels{
      {[](const SymbolType& t) { return t.scatterMode; }, "Scatter"},
      {[](const SymbolType& t) { return t.hasBonusId(); }, "Bonus"},
      {[](const SymbolType& t) { return t.jackpot; }, "Jackpot"},
      {[](const SymbolType& t) { return t.collectable; }, "Collect"},
      {[](const SymbolType& t) { return t.wild; }, "Wild"},
  };
  return labels;
}

}  // namespace vt::payTableTexts
