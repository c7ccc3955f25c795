#pragma once
#include <optional>
#include <vector>

#include "slots/reels/SymbolInfoTable.h"

namespace vt {

// This machine's symbol information: ids 0 to 29 in the catalogue group "MainSlots", 121 x 121
// cells. Every symbol wins with an effect chain on the picture of its cell; symbols 6 and 10 to 29
// share symbol 0's chain, and each id may have the win sound "SymbolSound<id>".
class MainSlotsSymbolInfo : public SymbolInfoTable {
 public:
  static constexpr int NUM_SYMBOLS = 30;
  static constexpr double SYMBOL_SIZE = 121;

  // Builds every chain at once, so the catalogue must be loaded. The machine's cell is fixed:
  // `defaultSymbolSize` is not used.
  explicit MainSlotsSymbolInfo(IAssetAccess& loader, std::optional<Rectangle> defaultSymbolSize = std::nullopt);

 private:
  static std::vector<SymbolAnimationEntry> symbolTable();
  static const std::vector<SymbolChainRecord>& chainRecords();
  // The ids whose chain is symbol 0's own list.
  static const std::vector<int>& sharedWithSymbol0();
};

}  // namespace vt
