// The slot engine's optional extras: hidden symbols, sticky symbols, reel holds, the random pick
// bonus and collectables. A machine switches each on through its data.
#include <algorithm>

#include "app/log/Loging.h"
#include "platform/core/Random.h"
#include "slots/HiddenRevealMode.h"
#include "slots/SlotsMaths.h"

namespace vt {
namespace {

// The screen line (pay line index) that runs along a screen row: on three rows the middle row is
// line 0, the top row line 1 and the bottom row line 2; on four rows rows 0 to 3 are lines 2, 0, 1, 3.
int lineOfRow(int row, int numRows) {
  static constexpr int THREE[] = {1, 0, 2};
  static constexpr int FOUR[] = {2, 0, 1, 3};
  if (numRows == 3 && row < 3) return THREE[row];
  if (numRows == 4 && row < 4) return FOUR[row];
  // With any other row count the line index is taken to equal the row.
  return row;
}

std::string symbolsText(const std::vector<int>& symbols) {
  std::string text;
  for (const int symbol : symbols) text += std::to_string(symbol) + ",";
  return text;
}

// A copy of the overlay with `rows` rows of `reels` cells each, missing cells NaN.
SymbolOverlay fullOverlay(const SymbolOverlay& overlay, int rows, int reels) {
  // Sizes only grow, never shrink, so existing cells keep their place. An empty overlay becomes a
  // full grid of NaN, which lets callers index any row and reel without a bounds check.
  SymbolOverlay full = overlay;
  full.resize(static_cast<std::size_t>(std::max(rows, static_cast<int>(full.size()))));
  for (auto& row : full) row.resize(static_cast<std::size_t>(std::max(reels, static_cast<int>(row.size()))), NO_SYMBOL);
  return full;
}

}  // namespace

// --- hidden symbols --------------------------------------------------------------------------

bool SlotsMaths::hiddenEnabled() const {
  // While symbols stick, the hidden feature runs only on the spin that closes the sticky series.
  if (stickyEnabled()) return stickySpinsEnded() && randomSymbolAtStickyEnd();
  // Reads the count that tryReplaceHiddenSymbols stored for the last drawn screen, so that count
  // must be set first. Mode 1 rules the feature out during free spins.
  return _currentHideables >= 3 && (hiddenEnabledMode() != 1 || !_freeSpinModeActive);
}

OptionalSymbol SlotsMaths::hiddenSymbol() const {
  const OptionalSymbol symbol = stickyEnabled() ? _stickyRandomReplacementSym : _paytable->hiddenWildSymbol();
  Loging::log(" Hidden symbol will be " + std::to_string(symbol));
  return symbol;
}

OptionalSymbol SlotsMaths::hiddenRevealAnimSymbol() const {
  return stickyEnabled() ? _paytable->endStickyRevealAnimSymbol() : _paytable->hiddenWildRevealAnimSymbol();
}

// The modified strip is made before the switch, while the drawn set is still current. The reel
// position isn't moved here; callers that need it moved call changeReelStrip afterwards.
void SlotsMaths::layOverlay(const SymbolOverlay& overlay) {
  logOverlay(overlay);
  _paytable->createModifiedCurrentStrip(overlay, *_reelPosition);
  _paytable->switchReelStrip(_paytable->placeHolderReelId());
}

void SlotsMaths::tryReplaceHiddenSymbols() {
  const ScreenSymbols screen = symbolsOnScreen();
  // The overlay and the count are renewed before the early return, so a spin without the feature
  // leaves no overlay of an earlier spin behind.
  _hiddenOverlay.clear();
  _currentHideables = screen.hideablesOnScreen;
  if (!hiddenEnabled()) return;
  _hiddenOverlay = generateHiddenOverlay(screen, {});
  // Saved before layOverlay switches to the placeholder set; resetReelsForPostOverlaySpin needs
  // this id to find the way back.
  _preOverlayReelStripID = _paytable->currentReelStripId();
  layOverlay(_hiddenOverlay);
}

// Works in two ways. Normally each hideable cell gets a random plain symbol of its own; with
// replaceSticky the hideable test is skipped and every cell already filled in currentOverlay turns
// into one shared symbol. Cells touched by neither stay NaN.
SymbolOverlay SlotsMaths::generateHiddenOverlay(const ScreenSymbols& screen, const SymbolOverlay& currentOverlay,
                                                bool replaceSticky) {
  const int rows = _paytable->numRows();
  const int reels = _paytable->numReels();
  SymbolOverlay overlay = fullOverlay(currentOverlay, rows, reels);
  // The slot counts hideable cells, not reels. A random slot is 0 to 2, and outside sticky play
  // hiddenEnabled asks for at least three hideables, so the slot can be reached.
  const int superWildSlot =
      HiddenRevealMode::current == HiddenRevealMode::PER_REEL ? 0 : static_cast<int>(Random::shared().index(3));
  // Drawn once, ahead of the loop, so that all sticky cells change to the same symbol.
  const int replacement = getRandomNormalSymbolIdInReelStrip();
  const bool superWild = !stickyEnabled() && hasSymbol(_paytable->superWildSymbol());
  int hideable = 0;
  for (int reel = 0; reel < reels; ++reel) {
    for (int row = 0; row < rows; ++row) {
      const auto& line = screen.screenLines[static_cast<std::size_t>(lineOfRow(row, rows))];
      if (reel == 0) Loging::log(" Hidden symbols check = " + symbolsText(line.symbols));
      const int symbol = line.symbols[static_cast<std::size_t>(reel)];
      auto& cell = overlay[static_cast<std::size_t>(row)][static_cast<std::size_t>(reel)];
      if (!replaceSticky && _paytable->isHideable(symbol)) {
        // The counter runs down each reel, then on to the next. With slot 2, the third hideable
        // cell becomes the super wild. The increment stands first in the condition, so it happens
        // whether or not there is a super wild.
        cell = hideable++ == superWildSlot && superWild ? _paytable->superWildSymbol()
                                                        : getRandomNormalSymbolIdInReelStrip();
      } else if (hasSymbol(cell)) {
        // Remembered for hiddenSymbol, which reports it while symbols stick.
        _stickyRandomReplacementSym = replacement;
        cell = replacement;
      }
    }
  }
  return overlay;
}

// Prefers a symbol that is on the current strips, but tries only five times: if all five picks are
// absent from them, the fifth is returned anyway.
int SlotsMaths::getRandomNormalSymbolIdInReelStrip() const {
  const std::vector<int> normal = _paytable->getNormalSymbols();
  if (normal.empty()) Loging::fail("The machine has no plain symbol to show in place of a hidden one.");
  const auto onStrips = _paytable->currentReels()->allSymbols();
  int pick = normal.front();
  for (int attempt = 0; attempt < 5; ++attempt) {
    pick = normal[Random::shared().index(normal.size())];
    if (std::find(onStrips.begin(), onStrips.end(), pick) != onStrips.end()) break;
  }
  return pick;
}

void SlotsMaths::resetReelsForHiddenSymbols() {
  if (!hiddenEnabled()) return;
  // The closing sticky spin lays its finished overlay again, whereas ordinary play moves on to a
  // newly picked strip set. The reel position follows last because it takes whatever set is then
  // current.
  if (stickyEnabled())
    layOverlay(_hiddenOverlay);
  else
    _paytable->switchReelStrip(pickReelStrip());
  _reelPosition->changeReelStrip(_paytable->currentReels());
}

void SlotsMaths::resetReelsForPostOverlaySpin() {
  // The flag chooses the set, so it's cleared only afterwards.
  useStripSet(_lastSpinWasHiddenSticky ? _paytable->placeHolderReelId() : _preOverlayReelStripID);
  _lastSpinWasHiddenSticky = false;
}

// --- sticky symbols --------------------------------------------------------------------------

bool SlotsMaths::stickyEnabled() const { return !_stickyOverlay.empty() && _freeSpinModeActive; }

bool SlotsMaths::keepSticky() const {
  // Symbols go on sticking while free spins remain, or when a new sticky symbol could still award
  // more.
  return _freeSpins > 0 || (_paytable->stickyCanTriggerFreeSpins() && _newStickyOnScreen);
}

bool SlotsMaths::stickySpinsEnded() const { return stickyEnabled() && !keepSticky() && _oldStickyOnScreen; }

// Returns true only when the closing spin swapped the sticky cells for a random symbol; in every
// other case the result is false, even if an overlay was laid.
bool SlotsMaths::trySetStickyReel() {
  const SymbolOverlay before = _stickyOverlay;
  const ScreenSymbols screen = symbolsOnScreen();
  if (screen.stickyOnScreen) {
    _stickyOverlay = updateStickyOverlay(screen, _stickyOverlay);
    // Takes over the previous call's flag, so it has to run before that flag is overwritten below.
    _oldStickyOnScreen = _newStickyOnScreen;
  }
  _newStickyOnScreen = screen.stickyOnScreen && _stickyOverlay != before;
  const auto clearSticky = [this] {
    _stickyOverlay.clear();
    _newStickyOnScreen = _oldStickyOnScreen = false;
    _stickyRandomReplacementSym = NO_SYMBOL;
  };
  if (_lastSpinWasStickyEnd) {
    clearSticky();
    _lastSpinWasStickyEnd = false;
    _reelPosition = _normalReelPosition;
  } else if (stickySpinsEnded()) {
    if (randomSymbolAtStickyEnd() && _oldStickyOnScreen) {
      // Uses the overlay as it stood before this screen was added, so only cells already stuck
      // earlier are replaced.
      _hiddenOverlay = generateHiddenOverlay(screen, before, true);
      layOverlay(_hiddenOverlay);
      return true;
    }
    layOverlay(_stickyOverlay);
  } else if (!_stickyOverlay.empty()) {
    layOverlay(_stickyOverlay);
  } else {
    clearSticky();
  }
  return false;
}

SymbolOverlay SlotsMaths::updateStickyOverlay(const ScreenSymbols& screen, const SymbolOverlay& currentOverlay) const {
  const int rows = _paytable->numRows();
  SymbolOverlay overlay = fullOverlay(currentOverlay, rows, _paytable->numReels());
  for (int row = 0; row < rows; ++row) {
    const auto& line = screen.screenLines[static_cast<std::size_t>(lineOfRow(row, rows))];
    Loging::log(" Sticky check symbols = " + symbolsText(line.symbols));
    for (std::size_t reel = 0; reel < line.symbols.size(); ++reel) {
      auto& cell = overlay[static_cast<std::size_t>(row)][reel];
      // A filled cell is never overwritten: the first sticky symbol to land there stays.
      if (!hasSymbol(cell) && _paytable->isSticky(line.symbols[reel])) cell = line.symbols[reel];
    }
  }
  return overlay;
}

void SlotsMaths::changeDisplayedSticky(OptionalSymbol newSymbol) {
  // With NaN the stuck symbols stay as they are and the overlay is merely laid again.
  if (hasSymbol(newSymbol))
    for (auto& row : _stickyOverlay)
      for (auto& cell : row)
        if (hasSymbol(cell)) cell = newSymbol;
  layOverlay(_stickyOverlay);
  _reelPosition->changeReelStrip(_paytable->currentReels());
}

// --- holds -----------------------------------------------------------------------------------

bool SlotsMaths::hasHolds() const { return std::find(_holdReels.begin(), _holdReels.end(), true) != _holdReels.end(); }

void SlotsMaths::reelHolds(const std::vector<BonusSymbolCell>& allSymbols) {
  // Tested once before the loop: running holds block new ones, yet a single screen can still hold
  // several reels.
  if (hasHolds()) return;
  // If this is NaN, the comparison below is false for every cell and no scatter hold starts.
  const OptionalSymbol mainScatter = mainScatterSymbol();
  for (const auto& cell : allSymbols) {
    if (_paytable->isWild(cell.symbol)) setWildHold(cell.reel);
    if (cell.symbol == mainScatter) setScatterHold(cell.reel);
  }
}

void SlotsMaths::setWildHold(int reel) {
  // One counter serves all reels held by wilds, and each further wild sets it to the full number
  // again rather than adding to it.
  _wildHoldsLeft = wildReelHolds();
  if (_wildHoldsLeft > 0 && reel >= 0 && reel < static_cast<int>(_holdReels.size()))
    _holdReels[static_cast<std::size_t>(reel)] = true;
}

void SlotsMaths::setScatterHold(int reel) {
  _scatterHoldsLeft = scatterReelHolds();
  if (_scatterHoldsLeft > 0 && reel >= 0 && reel < static_cast<int>(_holdReels.size()))
    _holdReels[static_cast<std::size_t>(reel)] = true;
}

void SlotsMaths::useHolds() {
  // Counts down to zero but releases no reel; that is left to clearHolds.
  if (_wildHoldsLeft > 0) --_wildHoldsLeft;
  if (_scatterHoldsLeft > 0) --_scatterHoldsLeft;
  _reelPosition->setHeldReels(_holdReels);
}

void SlotsMaths::clearHolds() {
  _wildHoldsLeft = _scatterHoldsLeft = 0;
  std::fill(_holdReels.begin(), _holdReels.end(), false);
  // The reel position is handed the emptied list too, otherwise it would keep the reels it was
  // last given.
  _reelPosition->setHeldReels(_holdReels);
}

// --- random pick bonus and collectables ------------------------------------------------------

// The player picks one of the trigger's locations; each location with an award can be picked, so
// the pick never reaches past the award table, and the lists cover the same locations.
void SlotsMaths::randomPickBonus(int count, int& resultIndex, int& award, bool lineCheck) {
  const auto& awards = _paytable->RandomBonusLookup();
  if (awards.empty())
    Loging::fail(lineCheck ? " Random Line win bonus triggered but none defined or Enabled"
                           : " Random scatter win bonus triggered but none defined or enabled");
  _randomBonusSelectedSyms.clear();
  _randomBonusNotSelectedSyms.clear();
  constexpr int MAX_PICKS = 5;
  // A count of 4 with three awards gives three locations; a count of 0 still gives one.
  const int locations = std::max(1, std::min({count, static_cast<int>(awards.size()), MAX_PICKS}));
  // Both evaluations of a spin show and settle the same pick.
  if (!_spinRandomPick || *_spinRandomPick >= locations)
    _spinRandomPick = static_cast<int>(Random::shared().index(static_cast<std::size_t>(locations)));
  const int pick = *_spinRandomPick;
  resultIndex = _randomBonusIndex + pick;
  const auto& picked = awards[static_cast<std::size_t>(pick)];
  // An award without free spins (NaN) is reported as 0.
  award = hasSymbol(picked.freeSpins) ? static_cast<int>(picked.freeSpins) : 0;
  for (int i = 0; i < locations; ++i) {
    // The picked symbol is listed for every location, the others only for theirs: with three
    // locations and pick 1, the first list has three equal entries and the second those of awards
    // 0 and 2.
    _randomBonusSelectedSyms.push_back(picked.selectedAnimSymbol);
    if (i != pick) _randomBonusNotSelectedSyms.push_back(awards[static_cast<std::size_t>(i)].notSelectedAnimSymbol);
  }
}

void SlotsMaths::setSpinResult(int newCollectables, int endBonusSymbolCount) {
  // Adds to a running total, so a second call for the same spin would count its collectables
  // twice.
  _collectables += newCollectables;
  _newCollectables = newCollectables;
  _endBonusSymbolCount = endBonusSymbolCount;
}

int SlotsMaths::baseFreespinsScatterMultiplier() const {
  const auto row = levelConfig();
  // A range of 3 draws 1, 2 or 3 afresh on each call; below 2 the level's fixed multiplier
  // applies.
  if (row.fsScatMRange >= 2) return 1 + static_cast<int>(Random::shared().index(static_cast<std::size_t>(row.fsScatMRange)));
  return row.fsScatMult;
}

}  // namespace vt
