#pragma once
#include "slots/PayTable.h"

namespace vt {

// This game's machine: five reels, three rows, up to 18 lines, paying symbols 0 to 9 (0 the wild,
// 1 the jackpot symbol, 2 to 7 plain line symbols, 8 the bonus symbol, 9 the main scatter). Every
// engine extra (hidden, sticky and collectable symbols, the random pick bonus) is switched off.
// Build it with PayTable::create<MainSlotsPayTable>().
class MainSlotsPayTable : public PayTable {
 public:
  int MaxLines() const override { return 18; }
  const std::vector<SymbolType>& SymbolTypeLookup() const override;
  const std::vector<SymbolPays>& PayTableLookup() const override;
  const std::vector<RandomBonusAward>& RandomBonusLookup() const override;
  bool wildWinAsSymbol() const override { return false; }
  int wildWinReplacement() const override { return 3; }
  OptionalSymbol randomBonusTriggerSymbol() const override { return 0; }
  OptionalSymbol randomBonusSelectorSym() const override { return 0; }
  OptionalSymbol hiddenWildSymbol() const override { return NO_SYMBOL; }
  OptionalSymbol hiddenWildRevealAnimSymbol() const override { return NO_SYMBOL; }
  OptionalSymbol endStickyRevealAnimSymbol() const override { return NO_SYMBOL; }
  OptionalSymbol stickyInPlaceSymbol() const override { return NO_SYMBOL; }
  OptionalSymbol superWildSymbol() const override { return NO_SYMBOL; }
  std::vector<bool> getBonusTriggers(double bonusSymID) const override;
  std::vector<bool> getBonusReelMask(double bonusSymID) const override;
  std::vector<bool> getWildScatters(double bonusSymID) const override;
  std::vector<int> getBonusFreeSpinsTable(double bonusSymID) const override;
  std::vector<int> getLineFreeSpinsTable() const override { return {0, 0, 0, 0, 0}; }
  int numReels() const override;
  int numRows() const override { return 3; }
  bool usingAlt20LineLayout() const override { return true; }
  int numOfBonusSymbols() const override { return 6; }

  // The strip sets as literal tables: normal, free spins, sticky, and the two placeholders.
  static const std::vector<StripLayout>& stripLayouts();

 protected:
  MainSlotsPayTable() = default;
  std::vector<std::shared_ptr<ReelStrip>> createReelLayouts() const override;
};

}  // namespace vt
