// The reveal routines of hidden symbols, shared by every win presentation.
#include <algorithm>
#include <cmath>

#include "slots/Lines.h"
#include "slots/reels/ISymbolInfo.h"
#include "slots/wins/WinDisplays.h"

namespace vt {

namespace {
// The overlay's entry for a cell, NaN outside it.
OptionalSymbol cellOf(const SymbolOverlay& overlay, int row, int reel) {
  if (row < 0 || static_cast<std::size_t>(row) >= overlay.size()) return NO_SYMBOL;
  const auto& cells = overlay[static_cast<std::size_t>(row)];
  if (reel < 0 || static_cast<std::size_t>(reel) >= cells.size()) return NO_SYMBOL;
  return cells[static_cast<std::size_t>(reel)];
}

// Rows may differ in length, so the widest one sets the range; cellOf answers no symbol for the
// cells that shorter rows lack.
int reelsIn(const SymbolOverlay& overlay) {
  std::size_t widest = 0;
  for (const auto& row : overlay) widest = std::max(widest, row.size());
  return static_cast<int>(widest);
}

// Holds a symbol that is not the super wild.
bool holdsHidden(OptionalSymbol cell, OptionalSymbol superWild) {
  return hasSymbol(cell) && !(hasSymbol(superWild) && cell == superWild);
}
}  // namespace

// The screen rows are indexed by line number, not by position on the screen, so the row goes
// through lineMap first. The pointer leads into the caller's screenLines and is good only as long
// as that list is unchanged.
const ReelAndStop* WinDisplays::cellStop(const std::vector<ScreenLine>& screenLines, int reel, int row, int numRows) {
  const int line = Lines::lineMap(row, numRows);
  if (line < 0 || static_cast<std::size_t>(line) >= screenLines.size()) return nullptr;
  const auto& stops = screenLines[static_cast<std::size_t>(line)].stops;
  if (reel < 0 || static_cast<std::size_t>(reel) >= stops.size()) return nullptr;
  return &stops[static_cast<std::size_t>(reel)];
}

// A period of 0 means no forced time, and the symbol's own win length is used.
int WinDisplays::revealTime(int revealPeriod, int symbol) const {
  return revealPeriod != 0 ? revealPeriod : _symbolInfo->getWinLength(symbol);
}

// Draws immediately, without the timer, and makes no exception for a super wild.
void WinDisplays::replaceSymbols(const SymbolOverlay& overlay, int replacementSym) {
  for (std::size_t row = 0; row < overlay.size(); ++row)
    for (std::size_t r = 0; r < overlay[row].size(); ++r)
      if (hasSymbol(overlay[row][r]))
        if (IWinReel* target = reel(static_cast<int>(r))) target->replaceDisplayedSymbol(replacementSym, static_cast<int>(row));
}

std::vector<WinDisplays::DistancePosition> WinDisplays::getSortedPostionsByDistance(OptionalSymbol symbol,
                                                                                   const SymbolOverlay& overlay) {
  if (!hasSymbol(symbol) || overlay.empty()) return {};
  const int rows = static_cast<int>(overlay.size());
  const int reels = reelsIn(overlay);
  int refRow = -1, refReel = -1;
  // The search runs reel by reel from the left and down each reel, so with several matches the
  // leftmost reel wins, then its lowest row index.
  for (int r = 0; r < reels && refRow < 0; ++r)
    for (int row = 0; row < rows; ++row)
      if (cellOf(overlay, row, r) == symbol) {
        refRow = row, refReel = r;
        break;
      }
  if (refRow < 0) return {};
  std::vector<DistancePosition> positions;
  // Distance is row steps plus reel steps: from a reference at row 1, reel 2, the cell at row 0,
  // reel 4 is 1 + 2 = 3 away. The reference itself comes first with 0.
  for (int row = 0; row < rows; ++row)
    for (int r = 0; r < reels; ++r)
      if (hasSymbol(cellOf(overlay, row, r)))
        positions.push_back({double(std::abs(row - refRow) + std::abs(r - refReel)), row, r});
  // The stable sort keeps cells of equal distance in row order, then reel order, so the reveal
  // order is the same each time.
  std::stable_sort(positions.begin(), positions.end(),
                   [](const DistancePosition& a, const DistancePosition& b) { return a.distance < b.distance; });
  return positions;
}

int WinDisplays::AnimateAndReplaceSymbol(double reelNum, double row, int animSym, int replacementSym, int revealPeriod,
                                         OptionalSymbol superWild, const SymbolOverlay& overlay,
                                         const std::vector<ScreenLine>& screenLines, double replaceDelay) {
  // Must come before the casts, since converting NaN to int is undefined.
  if (std::isnan(reelNum) || std::isnan(row)) return 0;
  const int r = static_cast<int>(reelNum), y = static_cast<int>(row);
  const OptionalSymbol cell = cellOf(overlay, y, r);
  if (!hasSymbol(cell)) return 0;
  // A super wild cell gets no animation here, only its redraw, and the answer 0 adds no waiting
  // time.
  if (!holdsHidden(cell, superWild)) {
    scheduleRedraws({{r, y, replacementSym}}, 0);
    return 0;
  }
  IWinReel* target = reel(r);
  const ReelAndStop* stop = cellStop(screenLines, r, y, static_cast<int>(overlay.size()));
  if (!target || !stop) return 0;
  const int t = revealTime(revealPeriod, animSym);
  target->animateSymbol(stop->stop, animSym, t, maskFlag(animSym));
  // By default the symbol is swapped halfway through its animation, at 400 ms of 800. A
  // replaceDelay of 0 is a real delay; only NO_SYMBOL means none was given.
  scheduleRedraws({{r, y, replacementSym}}, hasSymbol(replaceDelay) ? replaceDelay : t / 2.0);
  return t;
}

int WinDisplays::AnimateAndReplaceReelSymbols(int reelNum, int animSym, int replacementSym, int revealPeriod,
                                              OptionalSymbol superWild, const SymbolOverlay& overlay,
                                              const std::vector<ScreenLine>& screenLines) {
  IWinReel* target = reel(reelNum);
  if (!target) return 0;
  const int t = revealTime(revealPeriod, animSym);
  bool revealed = false;
  for (int row = 0; row < static_cast<int>(overlay.size()); ++row) {
    const ReelAndStop* stop = cellStop(screenLines, reelNum, row, static_cast<int>(overlay.size()));
    if (!holdsHidden(cellOf(overlay, row, reelNum), superWild) || !stop) continue;
    // This routine swaps the symbol at once instead of using the timer. All cells of the reel run
    // together, so the answer is one period, not a sum.
    target->replaceDisplayedSymbol(replacementSym, row);
    target->animateSymbol(stop->stop, animSym, t, maskFlag(animSym));
    revealed = true;
  }
  return revealed ? t : 0;
}

int WinDisplays::AnimateAndReplaceSuperWild(int replacementSym, int revealPeriod, OptionalSymbol superWild,
                                            const SymbolOverlay& overlay, const std::vector<ScreenLine>& screenLines,
                                            double replaceDelay) {
  if (!hasSymbol(superWild)) return 0;
  const int wild = static_cast<int>(superWild);
  const int t = revealTime(revealPeriod, wild);
  const int rows = static_cast<int>(overlay.size());
  std::vector<PendingRedraw> found;
  for (int r = 0; r < reelsIn(overlay); ++r)
    for (int row = 0; row < rows; ++row) {
      IWinReel* target = reel(r);
      const ReelAndStop* stop = cellStop(screenLines, r, row, rows);
      // Empty cells are NaN, which is unequal to everything, so this test drops them as well.
      if (cellOf(overlay, row, r) != superWild || !target || !stop) continue;
      target->maskSymbol();
      target->animateSymbol(stop->stop, wild, t, maskFlag(wild));
      found.push_back({r, row, replacementSym});
    }
  // Leaves the timer alone when no cell was found. Otherwise all the cells go in as one batch and
  // change together.
  if (found.empty()) return 0;
  scheduleRedraws(std::move(found), hasSymbol(replaceDelay) ? replaceDelay : t / 2.0);
  return t;
}

int WinDisplays::AnimateAndReplaceAll(int animSym, int replacementSym, int revealPeriod, OptionalSymbol superWild,
                                      const SymbolOverlay& overlay, const std::vector<ScreenLine>& screenLines) {
  const int t = revealTime(revealPeriod, animSym);
  const int rows = static_cast<int>(overlay.size());
  bool revealed = false;
  for (int r = 0; r < reelsIn(overlay); ++r)
    for (int row = 0; row < rows; ++row) {
      IWinReel* target = reel(r);
      const ReelAndStop* stop = cellStop(screenLines, r, row, rows);
      if (!holdsHidden(cellOf(overlay, row, r), superWild) || !target || !stop) continue;
      // Passes false in place of maskFlag, so the mask list has no say when all reels are revealed
      // together.
      target->animateSymbol(stop->stop, animSym, t, false);
      target->replaceDisplayedSymbol(replacementSym, row);
      revealed = true;
    }
  return revealed ? t : 0;
}

void WinDisplays::scheduleRedraws(std::vector<PendingRedraw> redraws, double delay) {
  _replacementTimer->setDelay(static_cast<Millis>(std::max(delay, 0.0)));
  // Added to the list, not put in its place: cells still waiting from an earlier step are drawn
  // with the new ones at the next tick.
  _pendingRedraws.insert(_pendingRedraws.end(), redraws.begin(), redraws.end());
  _replacementTimer->start();
}

void WinDisplays::drawPendingRedraws() {
  // The list is taken out and the timer reset before drawing, so a redraw scheduled while these
  // are drawn goes into a fresh list and is not wiped afterwards.
  const auto redraws = std::move(_pendingRedraws);
  _pendingRedraws.clear();
  _replacementTimer->reset();
  for (const auto& redraw : redraws)
    if (IWinReel* target = reel(redraw.reel)) target->replaceDisplayedSymbol(redraw.symbol, redraw.row);
}

}  // namespace vt
