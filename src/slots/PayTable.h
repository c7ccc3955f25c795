#pragma once
#include <memory>
#include <span>
#include <vector>

#include "slots/IReelPositions.h"
#include "slots/PayTableLookups.h"
#include "slots/ReelStrip.h"
#include "slots/SymbolTypes.h"
#include "slots/TwoStepConstruction.h"

namespace vt {

// The engine's description of one five-reel machine: symbol types and pays, bonus triggers and free
// spins by bonus id, the pay-line layouts, the reel-strip sets, and the run and win rules. Every
// table is read through an overridable getter; the base carries a complete set of defaults. A
// machine subclass overrides the getters, and `create` builds it in two steps so that the strip
// sets and caches come from the most derived class.
class PayTable {
 public:
  template <class T = PayTable, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    return makeBuilt<T>(std::forward<Args>(args)...);
  }

  virtual ~PayTable() = default;
  PayTable(const PayTable&) = delete;
  PayTable& operator=(const PayTable&) = delete;

  // --- the machine's tables (overridable, with the engine defaults) ----------------------------
  virtual int MaxLines() const { return 30; }
  virtual const std::vector<SymbolType>& SymbolTypeLookup() const;
  virtual const std::vector<SymbolPays>& PayTableLookup() const;
  virtual const std::vector<RandomBonusAward>& RandomBonusLookup() const;
  virtual bool wildWinAsSymbol() const { return true; }
  virtual int wildWinReplacement() const { return 4; }
  virtual OptionalSymbol randomBonusTriggerSymbol() const { return 7; }
  virtual OptionalSymbol randomBonusSelectorSym() const { return 17; }
  virtual OptionalSymbol hiddenWildSymbol() const { return 0; }
  virtual OptionalSymbol hiddenWildRevealAnimSymbol() const { return 14; }
  virtual OptionalSymbol endStickyRevealAnimSymbol() const { return 15; }
  virtual OptionalSymbol stickyInPlaceSymbol() const { return NO_SYMBOL; }
  virtual OptionalSymbol superWildSymbol() const { return 16; }
  // Fresh copies, indexed by count - 1 (triggers, free spins) or by reel (mask) or bonus id.
  virtual std::vector<bool> getBonusTriggers(double bonusSymID) const;
  virtual std::vector<bool> getBonusReelMask(double bonusSymID) const;
  virtual std::vector<bool> getWildScatters(double bonusSymID) const;
  virtual std::vector<int> getBonusFreeSpinsTable(double bonusSymID) const;
  virtual std::vector<int> getLineFreeSpinsTable() const;
  virtual int numReels() const { return 5; }
  virtual int numRows() const { return 3; }
  virtual bool usingAlt20LineLayout() const { return false; }
  virtual int numOfBonusSymbols() const { return 6; }
  virtual int numReelStrips() const { return static_cast<int>(_reelLayouts.size()); }
  virtual int freeSpinReelId() const { return 1; }
  virtual int stickyReelId() const { return 2; }
  virtual int placeHolderReelId() const { return 3; }

  // --- strip sets ------------------------------------------------------------------------------
  const ReelStripPtr& currentReels() const;
  int currentReelStripId() const { return _currentReelLayout; }
  void switchReelStrip(int newReel);
  // Replaces the placeholder set with a copy of the set in use carrying the overlay's symbols at
  // the visible stops of the given positions. The set in use is not switched.
  void createModifiedCurrentStrip(const SymbolOverlay& overlay, const IReelPositions& positions);
  const ReelStripPtr& reelStripSet(int id) const;

  // --- lines and wins --------------------------------------------------------------------------
  const std::vector<ReelAndRow>& line2Positions(unsigned line) const;
  RunResult symbols2Run(std::span<const int> symbols, int length) const;
  double calcSymbolWin(int symbol, int run, double stake) const;

  // --- look-ups --------------------------------------------------------------------------------
  const SymbolType& getSymbolType(int symbol) const {
    if (symbol < 0 || static_cast<std::size_t>(symbol) >= _types->size()) PayTableLookups::unknownType();
    return (*_types)[static_cast<std::size_t>(symbol)];
  }
  bool isNonJackpotBonus(int symbol) const;
  bool isWild(int symbol) const { return getSymbolType(symbol).wild; }
  bool isSticky(int symbol) const { return getSymbolType(symbol).sticky; }
  bool isHideable(int symbol) const { return getSymbolType(symbol).canHide; }
  bool isScatter(int symbol) const { return getSymbolType(symbol).scatterMode; }
  const SymbolPays& getSymbolWins(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _pays->size()) PayTableLookups::unknownPays();
    return (*_pays)[static_cast<std::size_t>(index)];
  }
  int getPayTableSymbolCount() const { return static_cast<int>(_pays->size()); }
  OptionalSymbol getBonusSymNumFromID(int bonusSymID) const;
  int randomBonusLookupCount() const { return static_cast<int>(RandomBonusLookup().size()); }
  std::vector<int> minimumRunsNeeded() const;
  std::vector<int> getStickySyms() const;
  std::vector<int> getNormalSymbols() const;
  bool stickyCanTriggerFreeSpins() const;
  bool missingReelSymbols() const;

  // --- the bonus rows as built (read-only views for the evaluation) ----------------------------
  const std::vector<bool>& triggersOf(int bonusId) const { return bonusRows(bonusId).triggers; }
  const std::vector<bool>& reelMaskOf(int bonusId) const { return bonusRows(bonusId).reelMask; }
  const std::vector<bool>& wildScattersOf(int bonusId) const { return bonusRows(bonusId).wildScatters; }
  const std::vector<int>& freeSpinsOf(int bonusId) const { return bonusRows(bonusId).freeSpins; }
  const std::vector<int>& lineFreeSpins() const { return _lineFreeSpins; }
  // Whether any bonus id's screen count is linked with another's.
  bool hasWildScatterLinks() const { return _wildScatterLinks; }
  // The symbol that carries a bonus id (NaN for none), as found when the table was built.
  OptionalSymbol bonusSymbolOf(int bonusId) const { return bonusRows(bonusId).symbol; }
  // Flat copies of the symbol, pay and line tables for the per-spin evaluation.
  const PayTableLookups& lookups() const { return _lookups; }

 protected:
  PayTable() = default;
  // The row of a table by bonus id; an id without a (non-empty) row answers `width` zeros.
  template <class T>
  static std::vector<T> tableRow(const std::vector<std::vector<T>>& rows, double id, std::size_t width) {
    const auto index = static_cast<std::size_t>(id < 0 ? 0 : id);
    if (id >= 0 && static_cast<double>(index) == id && index < rows.size() && !rows[index].empty())
      return rows[index];
    return std::vector<T>(width, T{});
  }
  // Builds the list of strip sets; called once, by build().
  virtual std::vector<std::shared_ptr<ReelStrip>> createReelLayouts() const;
  // The second construction step: strip sets, line layout and bonus rows from the machine's getters.
  void build();

 private:
  struct BonusRows {
    std::vector<bool> triggers, reelMask, wildScatters;
    std::vector<int> freeSpins;
    OptionalSymbol symbol = NO_SYMBOL;
  };

  const std::vector<std::vector<ReelAndRow>>& chooseLineLayout() const;
  // Inline, with the failure out of line: the evaluation asks for these rows on every spin.
  const BonusRows& bonusRows(int bonusId) const {
    if (static_cast<unsigned>(bonusId) >= _bonusRows.size()) PayTableLookups::unknownBonusId(bonusId);
    return _bonusRows[static_cast<std::size_t>(bonusId)];
  }

  // The machine's constant tables, looked up once when the table is built.
  const std::vector<SymbolType>* _types = &SymbolTypeLookup();
  const std::vector<SymbolPays>* _pays = &PayTableLookup();
  int _maxLines = 0;
  bool _wildScatterLinks = false;
  std::vector<ReelStripPtr> _reelLayouts;
  int _currentReelLayout = 0;
  const std::vector<std::vector<ReelAndRow>>* _lineLayout = nullptr;
  std::vector<BonusRows> _bonusRows;
  std::vector<int> _lineFreeSpins;
  PayTableLookups _lookups;
};

using PayTablePtr = std::shared_ptr<PayTable>;

}  // namespace vt
