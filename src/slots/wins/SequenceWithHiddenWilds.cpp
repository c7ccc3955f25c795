/*
 * Animates and replaces a super wild, then reveals hidden symbols cell by cell, reel by reel or
 * all at once. tryShowSuperWild must run first, since it stores the overlay, the mode and the
 * start positions that tryShowHiddenSymbols and the later steps read. From there a step timer
 * drives the work: revealStep reveals what revealNext picks and rearms the timer, until the
 * positions reach the end.
 */
#include "slots/wins/SequenceWithHiddenWilds.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/log/Loging.h"
#include "app/util/Utility.h"
#include "slots/reels/ISymbolInfo.h"
#include "slots/wins/WinDisplayEvents.h"

namespace vt {

SequenceWithHiddenWilds::SequenceWithHiddenWilds(Reels reels, std::vector<bool> mask,
                                                 std::shared_ptr<IWinLines> winLines, std::shared_ptr<Sound> winSnd,
                                                 std::shared_ptr<ISymbolInfo> symbolInfo, bool defaultLowLines,
                                                 int endMode, bool defaultAnimOverReelOverlayZero,
                                                 bool displayWinLinesByValue, double revealOverlapFactor,
                                                 double hiddenSymReplaceDelay, int hiddenRevealMode,
                                                 int stickyRevealMode)
    : WinSequence(std::move(reels), std::move(mask), std::move(winLines), std::move(winSnd), std::move(symbolInfo),
                  defaultLowLines, endMode, defaultAnimOverReelOverlayZero, hiddenRevealMode, stickyRevealMode),
      _overlapFactor(revealOverlapFactor),
      _hiddenSymReplaceDelay(hiddenSymReplaceDelay),
      _displayWinLinesByValue(displayWinLinesByValue) {}

int SequenceWithHiddenWilds::reels() const {
  // Overlay rows may differ in length, so the widest one sets the reel count; an empty overlay
  // gives 0.
  std::size_t widest = 0;
  for (const auto& row : _hiddenOverlay) widest = std::max(widest, row.size());
  return static_cast<int>(widest);
}

int SequenceWithHiddenWilds::revealAnimTime() const {
  return _revealPeriod != 0 ? _revealPeriod : symbolInfo().getWinLength(_revealAnimSymbol);
}

int SequenceWithHiddenWilds::tryShowSuperWild(const ScattersInfo& scatters, const SymbolOverlay& hiddenOverlay,
                                              OptionalSymbol superWildSymbol, int hiddenSymbol, int numOfHiddenSyms,
                                              const SymbolOverlay& stickyOverlay, OptionalSymbol stickyInPlaceSymbol,
                                              bool showingSticky, int hiddenRevealAnimSymbol, bool stickySpinsEnded,
                                              int forceRevealPeriod) {
  _scatters = scatters;
  _hiddenOverlay = hiddenOverlay;
  _hiddenSymbol = hiddenSymbol;
  _superWild = superWildSymbol;
  _revealAnimSymbol = hiddenRevealAnimSymbol;
  _revealMode = stickySpinsEnded ? stickyRevealMode() : hiddenRevealMode();
  _numHiddenSymbols = numOfHiddenSyms;
  _stickyDisablesDim = showingSticky;
  _stickyOverlay = stickyOverlay;
  _stickyInPlaceSymbol = stickyInPlaceSymbol;
  _rowPos = _reelPos = -1;
  _revealPeriod = forceRevealPeriod;
  _revealCount = 0;
  _sortedCount = 0;

  // Sticky symbols are placed before the empty check, so they appear even in a spin with no hidden
  // symbols.
  if (hasSymbol(_stickyInPlaceSymbol) && !_stickyOverlay.empty())
    replaceSymbols(_stickyOverlay, static_cast<int>(_stickyInPlaceSymbol));
  if (_hiddenOverlay.empty()) return 0;
  const int t = AnimateAndReplaceSuperWild(_hiddenSymbol, _revealPeriod, _superWild, _hiddenOverlay,
                                           _scatters->screenLines, _hiddenSymReplaceDelay);
  if (t != 0) playSymbolSound(static_cast<int>(_superWild));
  if (defaultAnimOverReelOverlayZero()) moveReelOverlayZ(LayerPosition::BOTTOM);
  return t;
}

int SequenceWithHiddenWilds::tryShowHiddenSymbols(int initialDelay,
                                                  const std::vector<std::shared_ptr<Sound>>* hiddenRevealSounds) {
  if (_hiddenOverlay.empty()) return 0;
  _initialRevealDelay = initialDelay;
  _revealSounds = hiddenRevealSounds ? *hiddenRevealSounds : std::vector<std::shared_ptr<Sound>>{};
  _rowOrder.resize(static_cast<std::size_t>(rows()));
  std::iota(_rowOrder.begin(), _rowOrder.end(), 0);
  _reelOrder.resize(static_cast<std::size_t>(reels()));
  std::iota(_reelOrder.begin(), _reelOrder.end(), 0);
  // Rows and reels are shuffled separately, so the random reveal still finishes one reel before
  // the next, with the same shuffled row order in each. The reversed mode turns round only the
  // reels.
  if (_revealMode == PER_SYMBOL_RANDOM_REVEAL) {
    Utility::shuffle(_rowOrder);
    Utility::shuffle(_reelOrder);
  } else if (_revealMode == PER_SYMBOL_BY_DISTANCE) {
    _sortedPositions = getSortedPostionsByDistance(_superWild, _hiddenOverlay);
  } else if (_revealMode == PER_SYMBOL_REVERSED) {
    std::reverse(_reelOrder.begin(), _reelOrder.end());
  }

  const double t = revealAnimTime();
  // Each reveal after the first adds only its overlap share: 1000 ms, 4 symbols and factor 0.5
  // give 1000 + 3 * 500 = 2500, and an initial delay of 300 makes the result 2800. Reel mode
  // counts reels instead, so 5 reels give 3000 before the delay.
  double total = t + (_numHiddenSymbols - 1) * t * _overlapFactor;
  if (_revealMode == PER_REEL_REVEAL) total = t + (reels() - 1) * t * _overlapFactor;
  if (_revealMode == ALL_REELS_REVEAL) total = t;
  const int result = static_cast<int>(std::trunc(total)) + initialDelay;

  if (initialDelay != 0) {
    setState(SHOW_HIDDEN_SYMS);
    restartStepTimer(initialDelay);
  } else {
    revealStep();
  }
  return result;
}

void SequenceWithHiddenWilds::otherStep(int state) {
  if (state == SHOW_HIDDEN_SYMS) {
    revealStep();
  } else if (state == END_HIDDEN_SYMS) {
    stopWinAnimation(true);
    stopStepTimer();
  } else {
    WinSequence::otherStep(state);
  }
}

bool SequenceWithHiddenWilds::beforeAllLines() {
  stopWinAnimation(true);  // the reveal animations end here
  return false;
}

void SequenceWithHiddenWilds::revealStep() {
  Loging::assertTrue(_scatters.has_value(), "_scatters screenline information is missing during tryShowHiddenSymbols ");
  stopStepTimer();
  if (rows() == 0) return;
  // Reel mode and all-reels mode push the row position past the end, so there the reel position
  // decides. Once the reveal is over, only a forced period sets the timer to end the animations;
  // otherwise the timer stays off and they are left to a later stop, such as the one in
  // beforeAllLines.
  if ((_rowPos >= rows() - 1 && _reelPos >= reels() - 1) || _revealMode == NO_REVEAL) {
    if (_revealPeriod != 0) {
      setState(END_HIDDEN_SYMS);
      restartStepTimer(END_HIDDEN_DELAY);
    }
    return;
  }
  const Reveal reveal = revealNext();
  double delay = 0;
  if (reveal.time != 0) {
    // The counter moves only when a step reports a time, so sounds follow the order of actual
    // reveals, not of cells: if the first two cells report 0, the third still gets sound 0. Past
    // the end of the list, or at a null entry, the symbol's own sound plays.
    const auto index = static_cast<std::size_t>(_revealCount);
    if (_revealMode != ALL_REELS_REVEAL && index < _revealSounds.size() && _revealSounds[index])
      playExternalSound(_revealSounds[index]);
    else
      playSymbolSound(_revealAnimSymbol);
    delay = reveal.next;
    hideNormalSymbols();
    ++_revealCount;
  } else if (_revealMode == PER_REEL_REVEAL) {
    // A reel with nothing to reveal still takes its turn, which keeps the pace the total time was
    // computed from.
    delay = reveal.next;
  }
  // Armed even after the last reveal, because it is the following step that finds the end and
  // finishes.
  setState(SHOW_HIDDEN_SYMS);
  restartStepTimer(std::trunc(delay));
}

SequenceWithHiddenWilds::Reveal SequenceWithHiddenWilds::revealNext() {
  const auto& screenLines = _scatters->screenLines;
  Reveal reveal;
  switch (_revealMode) {
    case PER_REEL_REVEAL: {
      ++_reelPos;
      reveal.time = AnimateAndReplaceReelSymbols(_reelPos, _revealAnimSymbol, _hiddenSymbol, _revealPeriod, _superWild,
                                                 _hiddenOverlay, screenLines);
      _rowPos = rows();
      // Without a forced period, a reel that reports time 0 falls back on the symbol's win length:
      // 1000 ms and factor 0.5 start the next reel after 500 ms.
      const int share = _revealPeriod != 0 ? _revealPeriod : reveal.time;
      reveal.next = _overlapFactor * (share != 0 ? share : symbolInfo().getWinLength(_revealAnimSymbol));
      return reveal;
    }
    case ALL_REELS_REVEAL:
      reveal.time = AnimateAndReplaceAll(_revealAnimSymbol, _hiddenSymbol, _revealPeriod, _superWild, _hiddenOverlay,
                                         screenLines);
      _rowPos = rows();
      _reelPos = reels();
      return reveal;
    case PER_SYMBOL_BY_DISTANCE:
      if (_sortedCount >= _sortedPositions.size()) {
        // This mode does not otherwise move the positions, so they are set past the end here to
        // make the next revealStep finish.
        _rowPos = rows();
        _reelPos = reels();
        return reveal;
      } else {
        const DistancePosition& cell = _sortedPositions[_sortedCount++];
        reveal.time = AnimateAndReplaceSymbol(cell.reel, cell.row, _revealAnimSymbol, _hiddenSymbol, _revealPeriod,
                                              _superWild, _hiddenOverlay, screenLines, _hiddenSymReplaceDelay);
        reveal.next = _overlapFactor * reveal.time;
        return reveal;
      }
    default: return revealNextCell();
  }
}

SequenceWithHiddenWilds::Reveal SequenceWithHiddenWilds::revealNextCell() {
  // Goes through a reel's rows before the next reel: from the starting -1, with 3 rows, the reel
  // and row pairs are (0,0), (0,1), (0,2), then (1,0). They index the shuffled or reversed orders
  // and are not the cells themselves.
  ++_rowPos;
  if (_rowPos >= rows() || _reelPos < 0) {
    ++_reelPos;
    _rowPos = 0;
  }
  Reveal reveal;
  if (static_cast<std::size_t>(_reelPos) >= _reelOrder.size() || static_cast<std::size_t>(_rowPos) >= _rowOrder.size())
    return reveal;
  reveal.time = AnimateAndReplaceSymbol(_reelOrder[static_cast<std::size_t>(_reelPos)],
                                        _rowOrder[static_cast<std::size_t>(_rowPos)], _revealAnimSymbol, _hiddenSymbol,
                                        _revealPeriod, _superWild, _hiddenOverlay, _scatters->screenLines,
                                        _hiddenSymReplaceDelay);
  reveal.next = _overlapFactor * reveal.time;
  return reveal;
}

}  // namespace vt
