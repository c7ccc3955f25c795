#pragma once
#include <optional>
#include <vector>

#include "slots/reels/SymbolInfoTable.h"

namespace vt {

// The symbol information of the template machine: ids 0 to 23 in the catalogue group "slot", with
// frame sheets, a few win sounds and effect chains of its own. Only the template reel set makes it.
class BaseSymbolInfo : public SymbolInfoTable {
 public:
  static constexpr int NUM_SYMBOLS = 24;
  static constexpr int NUM_CHAIN_SLOTS = 30;
  static constexpr int SCANNED_SYMBOLS = 12;
  static inline const Rectangle DEFAULT_SIZE{0, 0, 120, 133};

  // `defaultSymbolSize` is the cell, and the media size of every entry.
  explicit BaseSymbolInfo(IAssetAccess& loader, std::optional<Rectangle> defaultSymbolSize = std::nullopt);

 private:
  static std::vector<SymbolAnimationEntry> symbolTable(const Rectangle& size);
  static const std::vector<SymbolChainRecord>& chainRecords();
  // Pairs of (symbol, symbol whose very list it shares).
  static const std::vector<std::pair<int, int>>& sharedChains();
};

}  // namespace vt
