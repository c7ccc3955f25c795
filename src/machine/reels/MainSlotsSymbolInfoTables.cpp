#include <string>

#include "machine/reels/MainSlotsSymbolInfo.h"

namespace vt {

std::vector<SymbolAnimationEntry> MainSlotsSymbolInfo::symbolTable() {
  std::vector<SymbolAnimationEntry> table;
  for (int id = 0; id < NUM_SYMBOLS; ++id) {
    SymbolAnimationEntry entry;
    entry.name = "slot-animation" + std::to_string(id);
    entry.sound = "SymbolSound" + std::to_string(id);
    entry.winLength = id == 7 ? 1000 : id == 8 ? 1600 : id <= 9 ? 1500 : 1000;
    table.push_back(entry);
  }
  return table;
}

// Symbol 3 has a list of its own with symbol 0's values. Symbol 9's last wait is nine seconds.
const std::vector<SymbolChainRecord>& MainSlotsSymbolInfo::chainRecords() {
  static const std::string none;
  static const std::vector<SymbolChainRecord> records = {
      {0, "bounce_S ", 40, 750, none, none, none, 0xFF00FF},
      {1, "zoomUpShrinkDown ", 7, 1500, "easeOutBack", "glowModulate ", "reset ", 0xFF0000},
      {2, "rotate ", 360, 750, none, none, none, 0xFF00FF},
      {2, "zoomUpShrinkDown ", 20, 750, none, none, none, 0xFF0000},
      {2, "delay_SF ", 0, 200, none, none, "reset ", 0xFF00FF},
      {3, "bounce_S ", 40, 750, none, none, none, 0xFF00FF},
      {4, "panUp_S ", 100, 1000, "easeOutBounce", none, none, 0xFF00FF},
      {5, "bulgeX ", 20, 750, none, none, none, 0xFF00FF},
      {7, "shakeXY ", 7, 750, none, "glow ", none, 0xFF00FF},
      {7, "burst ", 20, 750, none, none, none, 0xFF00FF},
      {7, "scaleFromCenter ", 15, 250, none, none, "reset ", 0xFF00FF, true},
      {8, "rotate ", 360, 760, none, none, none, 0x7F7F7F},
      {8, "zoomUpShrinkDown ", 20, 750, none, "glow ", none, 0xFF0000},
      {8, "delay_SF ", 0, 900, none, "glow ", "reset ", 0xFF0000},
      {9, "rotate ", 360, 750, none, none, none, 0x7F7F7F},
      {9, "zoomUpShrinkDown ", 20, 750, none, "glow ", none, 0xFF0000},
      {9, "delay_SF ", 0, 9000, none, none, "reset ", 0xFF00FF},
  };
  return records;
}

const std::vector<int>& MainSlotsSymbolInfo::sharedWithSymbol0() {
  static const std::vector<int> ids = [] {
    std::vector<int> list = {6};
    for (int id = 10; id < NUM_SYMBOLS; ++id) list.push_back(id);
    return list;
  }();
  return ids;
}

}  // namespace vt
