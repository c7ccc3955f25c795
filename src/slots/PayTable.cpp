/*
 * Turns a machine's overridable tables into a ready pay table and answers questions about lines,
 * runs, pays and symbols from it. build() caches the type and pay tables, collects the strip sets,
 * picks a pay-line layout, stores one row per bonus id and finally flattens types, pays, lines and
 * bonus rows into _lookups. Queries about symbols, pays and lines read those caches, so build()
 * must come first. Strip sets can still change afterwards: switchReelStrip moves the current
 * index, and createModifiedCurrentStrip replaces the placeholder entry.
 */
#include "slots/PayTable.h"

#include <algorithm>
#include <string>

#include "app/log/Loging.h"
#include "slots/PayLineLayouts.h"
#include "slots/PayTableDefaults.h"

namespace vt {
// --- engine defaults -------------------------------------------------------------------------

const std::vector<SymbolType>& PayTable::SymbolTypeLookup() const { return PayTableDefaults::symbolTypes(); }
const std::vector<SymbolPays>& PayTable::PayTableLookup() const { return PayTableDefaults::pays(); }
const std::vector<RandomBonusAward>& PayTable::RandomBonusLookup() const {
  return PayTableDefaults::randomBonusAwards();
}
// The last argument is the width of the all-false row returned for an id that is negative,
// fractional or past the table, so such an id triggers nothing instead of failing.
std::vector<bool> PayTable::getBonusTriggers(double id) const { return tableRow(PayTableDefaults::bonusTriggers(), id, 5); }
std::vector<bool> PayTable::getBonusReelMask(double id) const { return tableRow(PayTableDefaults::reelMasks(), id, 5); }
// This row holds one flag per bonus id rather than per count, which is why its fallback is six
// wide and not five.
std::vector<bool> PayTable::getWildScatters(double id) const { return tableRow(PayTableDefaults::wildScatters(), id, 6); }
std::vector<int> PayTable::getBonusFreeSpinsTable(double id) const {
  return tableRow(PayTableDefaults::bonusFreeSpins(), id, 5);
}
std::vector<int> PayTable::getLineFreeSpinsTable() const { return {0, 0, 0, 0, 0}; }

std::vector<std::shared_ptr<ReelStrip>> PayTable::createReelLayouts() const {
  std::vector<std::shared_ptr<ReelStrip>> sets;
  // Each pay table gets ReelStrip objects of its own, so replacing an entry in one table leaves
  // other tables alone.
  for (const auto& layout : PayTableDefaults::stripSets()) sets.push_back(std::make_shared<ReelStrip>(layout));
  return sets;
}

// --- construction ----------------------------------------------------------------------------

void PayTable::build() {
  // The field initialisers ran during construction, when virtual calls still reach the base class.
  // Both pointers are fetched again here to pick up a subclass's tables.
  _types = &SymbolTypeLookup();
  _pays = &PayTableLookup();
  _maxLines = MaxLines();
  for (auto& set : createReelLayouts()) _reelLayouts.push_back(std::move(set));
  if (_reelLayouts.empty()) Loging::fail("Asked for non-existent reel strip.");
  _currentReelLayout = 0;
  _lineLayout = &chooseLineLayout();
  for (int id = 0; id < numOfBonusSymbols(); ++id) {
    BonusRows rows{getBonusTriggers(id), getBonusReelMask(id), getWildScatters(id), getBonusFreeSpinsTable(id)};
    // The search goes through _pays and _types, so both must be set before this loop.
    rows.symbol = getBonusSymNumFromID(id);
    // Read the flags before rows is moved from on the next line. With the defaults, row 2 links to
    // id 1, so the result is true.
    _wildScatterLinks |= std::find(rows.wildScatters.begin(), rows.wildScatters.end(), true) != rows.wildScatters.end();
    _bonusRows.push_back(std::move(rows));
  }
  _lineFreeSpins = getLineFreeSpinsTable();
  // This has to stay last: the constructor reads the bonus rows, the pays and the line layout set
  // above.
  _lookups = PayTableLookups(*this, *_types, *_lineLayout, _maxLines);
}

// The tests run from special to general, so their order matters. Four rows with 20 lines take the
// four-row layout before the 20-line test is reached. A count with no layout of its own, such as
// 12, falls through to the 30-line layout, and line2Positions then cuts it off at _maxLines.
const std::vector<std::vector<ReelAndRow>>& PayTable::chooseLineLayout() const {
  const int lines = MaxLines();
  if (numRows() == 4 && lines <= 20) return PayLineLayouts::Lines20Lookup4Rows();
  if (lines <= 3 && numReels() == 3) return PayLineLayouts::ThreeReelLinesLookup();
  if (lines < 10) return PayLineLayouts::LinesLookup();
  if (lines == 10) return PayLineLayouts::Lines10Lookup();
  if (lines == 15) return PayLineLayouts::Lines15Lookup();
  if (lines == 20 && usingAlt20LineLayout()) return PayLineLayouts::Lines20Lookup();
  return PayLineLayouts::Lines30Lookup();
}

// --- strip sets ------------------------------------------------------------------------------

const ReelStripPtr& PayTable::currentReels() const { return reelStripSet(_currentReelLayout); }

const ReelStripPtr& PayTable::reelStripSet(int id) const {
  if (!(id >= 0 && id < static_cast<int>(_reelLayouts.size()))) Loging::fail("Asked for non-existent reel strip.");
  return _reelLayouts[static_cast<std::size_t>(id)];
}

void PayTable::switchReelStrip(int newReel) {
  // numReelStrips() can be overridden, so the real list size is checked too. A smaller override
  // bars switching to the later sets, though reelStripSet can still read them.
  if (!(newReel >= 0 && newReel < numReelStrips() && newReel < static_cast<int>(_reelLayouts.size()))) Loging::fail("Asked for non-existent reel strip.");
  _currentReelLayout = newReel;
}

void PayTable::createModifiedCurrentStrip(const SymbolOverlay& overlay, const IReelPositions& positions) {
  const auto& current = currentReels();
  // Strip sets are shared through pointers, so the overlay is written to a clone and the current
  // strips keep their symbols.
  std::shared_ptr<ReelStrip> copy = current->clone();
  if (!(copy.get() != current.get())) Loging::fail(" ERROR - trying to modify original reelStrip");
  constexpr int REELS = 5;
  for (int reel = 0; reel < REELS; ++reel) {
    const int length = copy->getReelLength(reel);
    for (std::size_t row = 0; row < overlay.size(); ++row) {
      const auto& cells = overlay[row];
      if (static_cast<std::size_t>(reel) >= cells.size() || !hasSymbol(cells[static_cast<std::size_t>(reel)]))
        continue;
      // The visible window wraps round the strip: with 17 stops, position 16 and row 2 give (16 +
      // 2) % 17 = stop 1.
      const int stop = (positions[reel] + static_cast<int>(row)) % length;
      copy->setSymbolAtStop(static_cast<int>(cells[static_cast<std::size_t>(reel)]), stop, reel);
    }
  }
  const int slot = placeHolderReelId();
  if (!(slot >= 0 && slot < static_cast<int>(_reelLayouts.size()))) Loging::fail("Asked for non-existent reel strip.");
  _reelLayouts[static_cast<std::size_t>(slot)] = std::move(copy);
}

// --- lines and wins --------------------------------------------------------------------------

const std::vector<ReelAndRow>& PayTable::line2Positions(unsigned line) const {
  const auto& layout = *_lineLayout;
  if (line >= layout.size() || line >= static_cast<unsigned>(_maxLines))
    PayTableLookups::badLine(line);
  return layout[line];
}

RunResult PayTable::symbols2Run(std::span<const int> symbols, int length) const {
  // The length is capped at the span's size so that the run never reads past its end; a length of
  // zero gives an empty run.
  return _lookups.run(symbols.data(), std::min(length, static_cast<int>(symbols.size())));
}

double PayTable::calcSymbolWin(int symbol, int run, double stake) const {
  // With the default pays, three of symbol 3 at a stake of 0.5 win 10 * 0.5 = 5.
  return static_cast<double>(getSymbolWins(symbol).multiplier(run)) * stake;
}

// --- look-ups --------------------------------------------------------------------------------

bool PayTable::isNonJackpotBonus(int symbol) const {
  const auto& type = getSymbolType(symbol);
  return type.hasBonusId() && !type.jackpot;
}

// The lowest symbol number wins if several carry the same id. The scan is bounded by the pays
// table, so a symbol with a type but no pays entry is not found.
OptionalSymbol PayTable::getBonusSymNumFromID(int bonusSymID) const {
  for (int symbol = 0; symbol < getPayTableSymbolCount(); ++symbol) {
    const auto& type = getSymbolType(symbol);
    if (type.hasBonusId() && type.bonusID == bonusSymID) return symbol;
  }
  return NO_SYMBOL;
}

std::vector<int> PayTable::minimumRunsNeeded() const {
  std::vector<int> runs;
  for (int symbol = 0; symbol < getPayTableSymbolCount(); ++symbol) {
    const auto& pays = getSymbolWins(symbol);
    int zeros = 0;
    for (int count = 1; count <= numReels(); ++count)
      if (pays.hasEntry(count) && pays.multiplier(count) == 0) ++zeros;
    // Zero entries are counted, not searched in order, so the result is the shortest paying run
    // only if the zeros come first. {0, 0, 10, 150, 800} gives 3; five zeros give 6, longer than
    // any run on five reels.
    runs.push_back(1 + zeros);
  }
  return runs;
}

std::vector<int> PayTable::getStickySyms() const {
  std::vector<int> symbols;
  for (int symbol = 0; symbol < getPayTableSymbolCount(); ++symbol)
    if (getSymbolType(symbol).sticky) symbols.push_back(symbol);
  return symbols;
}

std::vector<int> PayTable::getNormalSymbols() const {
  std::vector<int> symbols;
  for (int symbol = 0; symbol < getPayTableSymbolCount(); ++symbol) {
    const auto& t = getSymbolType(symbol);
    // With the default types this leaves symbols 3, 4, 5, 6 and 8. Pays are not consulted, so
    // symbol 5 is listed although it wins nothing.
    if (!t.wild && !t.hasBonusId() && !hasSymbol(t.dualModeSym) && !hasSymbol(t.freeSpinSym) && !t.sticky &&
        !t.scatterMode && !t.isFxSym)
      symbols.push_back(symbol);
  }
  return symbols;
}

bool PayTable::stickyCanTriggerFreeSpins() const {
  const auto anyAwards = [](const std::vector<int>& spins) {
    for (const int n : spins)
      if (n > 0) return true;
    return false;
  };
  for (const int symbol : getStickySyms()) {
    const auto& type = getSymbolType(symbol);
    // A sticky symbol with a bonus id is judged by that id's awards, any other by the line awards.
    // By default symbol 13 has id 4, which gives a spin at every count, so the answer is true.
    if (anyAwards(type.hasBonusId() ? getBonusFreeSpinsTable(type.bonusID) : getLineFreeSpinsTable())) return true;
  }
  return false;
}

// Checks every strip set, placeholders included, against the pays table: with 24 entries, symbols
// 0 to 23 are accepted.
bool PayTable::missingReelSymbols() const {
  for (const auto& set : _reelLayouts)
    for (const int symbol : set->allSymbols())
      if (symbol < 0 || symbol >= getPayTableSymbolCount()) return true;
  return false;
}

}  // namespace vt
