#include "machine/MainSlotsPayTable.h"

namespace vt {
namespace {

constexpr int SYMBOL_TYPES = 30;
constexpr std::size_t TRIGGERS = 5;

std::vector<SymbolType> makeTypes() {
  std::vector<SymbolType> types(SYMBOL_TYPES);
  types[0].wild = true;
  types[1].bonusID = JACKPOT_SYMBOL;
  types[1].jackpot = true;
  types[8].bonusID = BONUS_SYMBOL;
  types[8].scatterMode = true;
  types[9].bonusID = MAIN_SCATTER;
  types[9].scatterMode = true;
  types[9].mainScatter = true;
  return types;
}

// Rows by bonus id 0 to 5; ids 2 to 4 have no symbol on this machine.
const std::vector<std::vector<bool>> TRIGGER_ROWS = {
    {false, false, true, true, true}, {false, false, true, true, true}, {}, {}, {}, {false, false, false, false, true},
};
const std::vector<std::vector<int>> FREE_SPIN_ROWS = {{0, 0, 10, 15, 20}};

}  // namespace

const std::vector<SymbolType>& MainSlotsPayTable::SymbolTypeLookup() const {
  static const std::vector<SymbolType> types = makeTypes();
  return types;
}

const std::vector<SymbolPays>& MainSlotsPayTable::PayTableLookup() const {
  static const std::vector<SymbolPays> pays = {
      SymbolPays({0, 0, 25, 75, 250}),  // 0 wild
      SymbolPays({0, 0, 25, 75, 250}),  // 1 jackpot symbol
      SymbolPays({0, 0, 20, 40, 100}),  // 2
      SymbolPays({0, 0, 15, 25, 60}),   // 3
      SymbolPays({0, 0, 12, 20, 50}),   // 4
      SymbolPays({0, 0, 12, 20, 50}),   // 5
      SymbolPays({0, 0, 10, 15, 40}),   // 6
      SymbolPays({0, 0, 10, 15, 40}),   // 7
      SymbolPays({0, 0, 1, 3, 5}),      // 8 bonus symbol, times the total bet
      SymbolPays({0, 0, 2, 3, 5}),      // 9 main scatter, times the total bet
  };
  return pays;
}

const std::vector<RandomBonusAward>& MainSlotsPayTable::RandomBonusLookup() const {
  static const std::vector<RandomBonusAward> none;
  return none;
}

std::vector<bool> MainSlotsPayTable::getBonusTriggers(double id) const { return tableRow(TRIGGER_ROWS, id, TRIGGERS); }
std::vector<bool> MainSlotsPayTable::getBonusReelMask(double) const { return std::vector<bool>(5, false); }
std::vector<bool> MainSlotsPayTable::getWildScatters(double) const { return std::vector<bool>(6, false); }
std::vector<int> MainSlotsPayTable::getBonusFreeSpinsTable(double id) const {
  return tableRow(FREE_SPIN_ROWS, id, TRIGGERS);
}

const std::vector<StripLayout>& MainSlotsPayTable::stripLayouts() {
  static const StripLayout placeholder = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {12, 13, 14, 15},
                                          {16, 16, 16, 16}};
  static const std::vector<StripLayout> sets = {
      {
          // normal play
          {2, 6, 8, 4, 5, 1, 0, 6, 3, 7, 6, 5, 4, 6, 2, 5, 3, 6, 5, 9, 1, 4, 6, 3, 1, 7, 0, 5, 6, 3, 5, 6, 1, 6, 9, 4,
           5, 2, 8, 6, 7, 9},
          {4, 8, 2, 7, 9, 3, 5, 7, 4, 8, 0, 7, 1, 3, 8, 7, 3, 6, 7, 4, 2, 6, 7, 1, 5, 7, 6, 3, 7, 6, 4, 9, 7, 1, 4, 7,
           0, 3, 2, 7},
          {1, 3, 5, 7, 0, 5, 7, 2, 3, 7, 4, 6, 0, 7, 9, 2, 5, 1, 4, 7, 6, 2, 5, 3, 7, 0, 8, 5, 4, 6, 5, 3, 7, 1, 6, 7,
           5, 4},
          {2, 8, 5, 0, 1, 4, 7, 3, 6, 7, 2, 5, 1, 4, 6, 3, 7, 2, 6, 4, 9, 0, 5, 6, 7, 4, 9, 3, 5, 6, 7, 4, 1, 5},
          {6, 8, 7, 4, 2, 5, 3, 8, 4, 7, 9, 1, 5, 6, 3, 5, 1, 7, 4, 5, 0, 3, 1, 6, 4, 7, 0, 5, 2, 3},
      },
      {
          // free spins: same lengths, no bonus symbol
          {2, 6, 5, 4, 5, 1, 0, 6, 3, 7, 6, 5, 3, 7, 2, 5, 3, 6, 5, 2, 1, 4, 7, 3, 4, 7, 0, 5, 7, 3, 5, 6, 1, 6, 4, 6,
           5, 2, 4, 6, 7, 9},
          {6, 5, 2, 7, 9, 3, 5, 6, 4, 9, 0, 6, 1, 3, 6, 2, 1, 6, 5, 4, 2, 6, 7, 1, 5, 7, 6, 3, 7, 6, 4, 9, 6, 1, 4, 7,
           0, 3, 2, 7},
          {1, 3, 5, 7, 0, 5, 7, 2, 3, 7, 4, 6, 0, 7, 9, 2, 6, 1, 4, 7, 6, 2, 5, 3, 7, 0, 6, 5, 4, 6, 5, 3, 7, 1, 6, 7,
           5, 4},
          {2, 3, 5, 0, 1, 4, 7, 3, 6, 7, 2, 5, 1, 4, 6, 3, 7, 2, 6, 4, 9, 0, 5, 6, 7, 4, 0, 3, 5, 6, 7, 4, 1, 5},
          {6, 0, 7, 4, 2, 5, 3, 6, 4, 7, 9, 1, 5, 6, 3, 5, 1, 7, 4, 5, 0, 3, 1, 6, 4, 7, 0, 5, 2, 3},
      },
      {
          // sticky free spins: no main scatter
          {3, 1, 2, 0, 7, 5, 8, 6, 4, 8, 0, 2, 8, 1, 6, 8, 3, 1, 8, 2, 6, 8, 6, 3, 8, 0, 4, 8, 2, 5, 8, 3, 5},
          {5, 7, 6, 3, 7, 0, 4, 5, 2, 5, 0, 3, 6, 5, 8, 1, 2, 8, 5, 7, 8, 4, 6, 8, 1, 6, 8, 3, 0, 8, 7, 2, 8},
          {7, 2, 1, 1, 1, 2, 5, 7, 8, 4, 6, 8, 1, 6, 8, 3, 0, 8, 8, 2, 8, 8, 0, 8, 8, 6, 8, 8, 3, 8, 8, 1, 8},
          {1, 6, 0, 0, 7, 5, 2, 0, 6, 3, 4, 5, 1, 2, 5, 3, 5, 1, 1, 2, 5, 7, 6, 3, 7, 0, 4, 5, 2, 5, 0, 3, 6},
          {8, 1, 2, 8, 7, 5, 8, 0, 3, 8, 6, 2, 8, 5, 0, 8, 6, 1, 8, 5, 7, 8, 1, 4, 8, 6, 3, 8, 1, 6, 8, 0, 3},
      },
      placeholder,
      placeholder,
  };
  return sets;
}

}  // namespace vt
