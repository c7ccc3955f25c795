/*
 * Supplies the fixed data from which the constructor builds the symbol information: one table
 * entry per id, the effect chain records and the sharing pairs. Each id from 0 to 23 gets its
 * chain either from a record of its own or through a pair, so the two lists have to be changed
 * together.
 */
#include <string>

#include "slots/reels/BaseSymbolInfo.h"

namespace vt {

std::vector<SymbolAnimationEntry> BaseSymbolInfo::symbolTable(const Rectangle& size) {
  std::vector<SymbolAnimationEntry> table;
  for (int id = 0; id < NUM_SYMBOLS; ++id) {
    SymbolAnimationEntry e;
    e.name = std::to_string(id);
    // For example, id 5 gets 19 frames and 1000 ms, id 17 no frames and 2000 ms, and id 20 no
    // frames and 60000 ms.
    e.frames = id < 17 ? 19 : 0;
    e.winLength = id == 17 ? 2000 : id > 17 ? 60000 : 1000;
    e.width = size.width;
    e.height = size.height;
    table.push_back(e);
  }
  // The exceptions index the table by id, so the loop must have filled it first.
  table[0].frames = table[1].frames = 50;
  table[1].name = "goldframe";
  table[1].winLength = 3000;
  table[1].scaleNominalSize = true;
  table[2].name = "particles";
  table[2].scaleNominalSize = true;
  for (int id : {6, 7, 8}) table[std::size_t(id)].name = "sprite_sheet";
  for (int id : {0, 1, 14}) table[std::size_t(id)].sound = "symbolwin";
  return table;
}

const std::vector<SymbolChainRecord>& BaseSymbolInfo::chainRecords() {
  static const std::optional<std::string> none;
  static const double noColor = std::nan("");
  // Static, so the returned reference stays valid. Symbol 14 has two records, and their order here
  // is the order they are handed over in.
  static const std::vector<SymbolChainRecord> records = {
      {0, "glowModulate ", 360, 1500, "easeOutBack", "glow ", "", 0xFF0000},
      {1, "glowModulate ", 0, 3000, "easeOutBounce", "glow  showSWFframe ", "reset ", 0xFF0000},
      {2, "rotate ", 360, 1500, "easeOutBounce", "glowModulate ", "reset ", 0x0000FF},
      {3, "dimModulate_F ", 150, 1500, "easeInOutBack", "glow ", none, 0xFF0000},
      {4, "burst ", 10, 1500, none, none, "reset ", 0x00FF00},
      {5, "bulgeX ", 50, 1500, none, "glow ", none, 0xFF0000},
      {6, "bounce_S ", 50, 1500, "easeOutBounce", "shakeX ", none, 0xFFFF00},
      {7, "shakeY ", 20, 1500, none, "glow ", none, 0xFFFF00},
      {8, "rotate ", 360, 1500, none, "glow ", none, 0xFF0000},
      {14, "scaleFromCenter ", 100, 1, none, none, none, noColor},
      {14, "scaleFromCenter ", 200, 1000, none, none, "reset ", noColor, true},
      {17, "shakeY ", 5, 60000, none, "glow ", none, 0xFFFF00},
      {18, "zoomUpShrinkDown ", 8, 2000, none, "glow ", none, 0xFFFF00},
      {21, "dim ", 50, 2000, none, none, none, 0xFFFF00},
  };
  return records;
}

// Symbol 8 serves 9 to 13, 15 and 16; 18 serves 19 and 20; 21 serves 22 and 23. Each owner has its
// own record above.
const std::vector<std::pair<int, int>>& BaseSymbolInfo::sharedChains() {
  static const std::vector<std::pair<int, int>> shared = {{9, 8},   {10, 8},  {11, 8},  {12, 8},  {13, 8},
                                                          {15, 8},  {16, 8},  {19, 18}, {20, 18}, {22, 21},
                                                          {23, 21}};
  return shared;
}

}  // namespace vt
