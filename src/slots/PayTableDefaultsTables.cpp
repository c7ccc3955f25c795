/*
 * Supplies the default symbol types, pays, bonus rows and reel strips for a pay table that does
 * not override them. Symbol numbers tie the types, pays and strips together, while bonus ids tie
 * the types to the rows of the four bonus tables, so a renumbering must be carried through all of
 * them. Each accessor builds its table on first use and returns a reference to that one constant
 * object.
 */
#include "slots/PayTableDefaults.h"

namespace vt {
namespace {

SymbolType plain() { return {}; }

SymbolType withBonus(double bonusId, bool scatterMode) {
  SymbolType type;
  type.bonusID = bonusId;
  type.scatterMode = scatterMode;
  return type;
}

std::vector<SymbolType> makeSymbolTypes() {
  // The size matches makePays(), so each symbol here has both a type and a pays entry.
  std::vector<SymbolType> types(24, plain());
  types[0].wild = types[0].canHide = true;
  types[1] = withBonus(2, true);
  types[2] = withBonus(0, true);
  types[2].mainScatter = true;
  types[7] = withBonus(1, true);
  // These two stay without a bonus id. Having a dual-mode symbol still excludes them from
  // getNormalSymbols().
  for (const int id : {9, 10}) {
    types[id].dualModeSym = 15;
    types[id].freeSpinSym = 16;
  }
  types[11] = withBonus(5, true);
  // The jackpot mark takes symbol 11 out of the line-bonus rule: wilds can extend its run although
  // it carries a bonus id.
  types[11].jackpot = true;
  types[12] = withBonus(3, true);
  types[12].dualModeSym = 15;
  types[12].freeSpinSym = 16;
  types[13] = withBonus(4, true);
  types[13].canHide = types[13].sticky = true;
  types[14].wild = true;
  // The range starts at 14, so that symbol is both wild and an effect symbol.
  for (int id = 14; id <= 23; ++id) types[static_cast<std::size_t>(id)].isFxSym = true;
  return types;
}

std::vector<SymbolPays> makePays() {
  // Entry n is the multiplier for a run of n + 1. Symbols not assigned below, such as 5 and 11 to
  // 23, keep five zeros: they are valid to look up but win nothing.
  std::vector<SymbolPays> pays(24, SymbolPays({0, 0, 0, 0, 0}));
  pays[0] = SymbolPays({0, 1, 5, 100, 750});
  pays[1] = SymbolPays({0, 0, 10, 150, 800});
  pays[2] = SymbolPays({0, 0, 0, 0, 850});
  pays[3] = SymbolPays({0, 1, 10, 250, 900});
  pays[4] = SymbolPays({0, 1, 15, 300, 950});
  pays[6] = SymbolPays({0, 1, 15, 400, 1500});
  pays[7] = SymbolPays({0, 0, 10, 100, 700});
  pays[8] = SymbolPays({0, 2, 20, 600, 1500});
  pays[9] = SymbolPays({0, 2, 20, 90, 900});
  pays[10] = SymbolPays({0, 2, 20, 90, 1000});
  return pays;
}

}  // namespace

const std::vector<SymbolType>& PayTableDefaults::symbolTypes() {
  // A function-local static is initialised once, even with concurrent callers, and lives until the
  // program ends, so PayTable can keep a plain pointer to it.
  static const std::vector<SymbolType> types = makeSymbolTypes();
  return types;
}

const std::vector<SymbolPays>& PayTableDefaults::pays() {
  static const std::vector<SymbolPays> pays = makePays();
  return pays;
}

const std::vector<RandomBonusAward>& PayTableDefaults::randomBonusAwards() {
  static const std::vector<RandomBonusAward> awards = {{NO_SYMBOL, 18, 21}, {10, 19, 22}, {NO_SYMBOL, 20, 23}};
  return awards;
}

const std::vector<std::vector<bool>>& PayTableDefaults::bonusTriggers() {
  // Flag n stands for a count of n + 1. Id 1 triggers from three upwards, ids 0 and 5 at five, id
  // 4 at any count from one to five, and ids 2 and 3 at none.
  static const std::vector<std::vector<bool>> rows = {
      {false, false, false, false, true}, {false, false, true, true, true},  {false, false, false, false, false},
      {false, false, false, false, false}, {true, true, true, true, true},    {false, false, false, false, true},
  };
  return rows;
}

const std::vector<std::vector<bool>>& PayTableDefaults::reelMasks() {
  // A true flag closes a reel to the id. Ids 1 and 2 are therefore surveyed on reels 0, 2 and 4,
  // which limits them to those three reels.
  static const std::vector<std::vector<bool>> rows = {
      {false, false, false, false, false}, {false, true, false, true, false}, {false, true, false, true, false},
      {false, false, false, false, false}, {false, false, false, false, false}, {false, false, false, false, false},
  };
  return rows;
}

const std::vector<std::vector<bool>>& PayTableDefaults::wildScatters() {
  static const std::vector<std::vector<bool>> rows = [] {
    std::vector<std::vector<bool>> map(6, std::vector<bool>(6, false));
    // The row is the bonus id and the column the id it is linked with. This one entry is enough to
    // make hasWildScatterLinks() true.
    map[2][1] = true;
    return map;
  }();
  return rows;
}

const std::vector<std::vector<int>>& PayTableDefaults::bonusFreeSpins() {
  // Indexed like the triggers, but independent of them: id 1 awards 7 spins at a count of three,
  // while id 5 triggers at five and awards none.
  static const std::vector<std::vector<int>> rows = {
      {0, 0, 0, 0, 5}, {0, 0, 7, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0},
  };
  return rows;
}

const std::vector<StripLayout>& PayTableDefaults::stripSets() {
  // Declared before sets, whose initialiser copies it twice. Its four stops per reel are enough
  // for a window of three or four rows without wrapping onto the same stop.
  static const StripLayout placeholder = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {12, 13, 13, 15},
                                          {15, 15, 15, 15}};
  // The position in this list is the strip set id. Play starts on set 0, and the default getters
  // name 1 for free spins, 2 for sticky play and 3 as the placeholder to overwrite. Reels within a
  // set may differ in length, so stops must wrap by each reel's own length.
  static const std::vector<StripLayout> sets = {
      {
          {0, 1, 2, 3, 7, 5, 9, 6, 4, 8, 10, 2, 11, 6, 3, 11, 16},
          {0, 1, 2, 11, 7, 6, 3, 7, 10, 4, 5, 2, 9, 8, 3, 6, 11, 15},
          {0, 1, 2, 5, 7, 11, 4, 6, 3, 9, 6, 8, 3, 10, 7, 2, 11, 16},
          {0, 1, 2, 9, 7, 5, 2, 10, 6, 3, 4, 9, 6, 8, 11, 3, 11, 15},
          {0, 1, 2, 3, 7, 5, 11, 8, 4, 6, 2, 3, 9, 10, 13, 6, 11},
      },
      {
          {2, 0, 1, 4, 7, 5, 4, 3, 6, 8, 11, 13},
          {2, 0, 1, 3, 7, 6, 5, 4, 8, 3, 13},
          {2, 0, 1, 5, 7, 4, 6, 3, 11, 8, 3, 13},
          {2, 0, 1, 11, 7, 5, 2, 6, 3, 4, 6, 13},
          {2, 0, 1, 3, 7, 5, 8, 4, 6, 5, 13},
      },
      {
          {3, 1, 2, 10, 7, 5, 15, 6, 4, 11, 10, 2, 15, 11, 6, 7, 3, 11, 13, 2, 6, 8, 6, 3, 13, 10, 4, 8, 2, 9, 15, 3, 11},
          {11, 7, 6, 3, 7, 13, 4, 5, 2, 9, 0, 3, 6, 11, 8, 1, 2, 13, 5, 7, 8, 4, 6, 13, 9, 6, 5, 3, 10, 15, 7, 2, 6},
          {7, 2, 11, 11, 1, 2, 13, 7, 15, 4, 6, 8, 9, 6, 13, 3, 10, 15, 6, 2, 15, 8, 10, 13, 8, 6, 0, 13, 3, 8, 10, 1, 13},
          {9, 6, 0, 0, 7, 5, 2, 10, 6, 3, 4, 9, 1, 2, 11, 3, 11, 1, 1, 2, 11, 7, 6, 3, 7, 10, 4, 5, 2, 9, 0, 3, 6},
          {13, 1, 2, 8, 7, 5, 15, 0, 3, 6, 15, 6, 2, 1, 9, 10, 3, 6, 11, 8, 5, 7, 15, 11, 4, 0, 6, 3, 8, 9, 6, 0, 0, 3},
      },
      placeholder,
      placeholder,
  };
  return sets;
}

}  // namespace vt
