// The symbol queries of the slot screen: what a symbol is in the current spin, where it shows and
// whether a run of it can still pay as the reels land.
#include <algorithm>
#include <cmath>

#include "games/mainslots/MainSlots.h"
#include "slots/Lines.h"

namespace vt {

CurrentSymbolInfo MainSlots::getCurrentSymbolInfo(int symbol) const {
  const SymbolType& type = _slotsMaths->currentPaytable()->getSymbolType(symbol);
  CurrentSymbolInfo info;
  info.isScatter = type.scatterMode;
  if (type.scatterMode && type.hasBonusId() && type.bonusId() < static_cast<int>(_scatters.bonusSymbolRuns.size()))
    info.scatterRun = _scatters.bonusSymbolRuns[static_cast<std::size_t>(type.bonusId())];
  info.isSymLineWin = !type.scatterMode && isSymLineWin(symbol);
  info.stickySymOn = type.sticky && _slotsMaths->showSticky();
  info.isFxSymbol = type.isFxSym;
  info.isSticky = type.sticky;
  info.bonusID = type.bonusID;
  return info;
}

bool MainSlots::isSymLineWin(int symbol) const {
  if (!_lastWin) return false;
  for (const auto& line : _lastWin->winingLines)
    if (line.winSymbol == symbol) return true;
  return false;
}

int MainSlots::countDisplayedScatters(int symbol, int reelNum) const {
  int count = 0;
  for (int reel = 0; reel < reelNum; ++reel) {
    for (const auto& line : _scatters.screenLines) {
      if (reel < static_cast<int>(line.symbols.size()) && line.symbols[static_cast<std::size_t>(reel)] == symbol) {
        ++count;
        break;
      }
    }
  }
  return count;
}

// A line symbol can pay when it wins a line; a scatter while enough reels are left for its run.
bool MainSlots::isPossibleWin(int symbol, int reelNum) const {
  const CurrentSymbolInfo info = getCurrentSymbolInfo(symbol);
  if (!info.isScatter || info.isSticky) return info.isSymLineWin;
  const PayTable& paytable = *_slotsMaths->currentPaytable();
  int masked = 0;
  if (hasSymbol(info.bonusID)) {
    const auto mask = paytable.getBonusReelMask(info.bonusID);
    for (int reel = reelNum + 1; reel < static_cast<int>(mask.size()); ++reel)
      if (mask[static_cast<std::size_t>(reel)]) ++masked;
  }
  const int needed = _minimumRunsNeeded.at(static_cast<std::size_t>(symbol));
  return reelNum + masked <= paytable.numReels() - needed + countDisplayedScatters(symbol, reelNum);
}

// A landed symbol plays its during-spin effect when it can still pay, or is a shown sticky or an
// effect symbol.
bool MainSlots::wantsDuringSpinFx(int symbol, int reelNum) const {
  const CurrentSymbolInfo info = getCurrentSymbolInfo(symbol);
  return info.stickySymOn || info.isFxSymbol || isPossibleWin(symbol, reelNum);
}

bool MainSlots::isNearHit(int symbol, int reelNum) const {
  const CurrentSymbolInfo info = getCurrentSymbolInfo(symbol);
  constexpr int MIDDLE_REEL = (SlotReelSet::NUM_REELS + 1) / 2;
  return (info.isScatter && (info.scatterRun > 1 || reelNum < MIDDLE_REEL)) || info.isSymLineWin;
}

bool MainSlots::isPossibleBonus() const {
  if (_lastWin && _lastWin->bonusResult.find("RandomBonus") != std::string::npos) return true;
  for (const OptionalSymbol symbol : _scatters.bonusSymbols)
    if (hasSymbol(symbol) && isPossibleWin(static_cast<int>(symbol), SlotReelSet::NUM_REELS - 1)) return true;
  return false;
}

ReelRange MainSlots::getReelsMaxMin(double currentReel) {
  if (std::isnan(currentReel)) return {SlotReelSet::NUM_REELS, 0};
  const int reel = static_cast<int>(currentReel);
  return {reel, reel - 1};
}

// The cells of the given screen lines (0 the middle line, 1 the top, 2 the bottom) that show the
// symbol on reels min to max - 1, indexed reel + 5 x line; only a symbol that takes part in the
// spin counts unless all symbols are asked for.
std::vector<std::optional<BonusPickLocation>> MainSlots::getSymbolScreenLocations(
    int symbol, int reelsMin, int reelsMax, const std::vector<ScreenLine>& fullScreenLines, bool checkAllSyms) const {
  std::vector<std::optional<BonusPickLocation>> cells(
      static_cast<std::size_t>(SlotReelSet::NUM_REELS * SlotReelSet::NUM_ROWS));
  const CurrentSymbolInfo info = getCurrentSymbolInfo(symbol);
  const bool counts = checkAllSyms || info.isScatter || info.isSymLineWin || info.stickySymOn || info.isFxSymbol;
  if (!counts) return cells;
  for (std::size_t i = 0; i < fullScreenLines.size() && i < static_cast<std::size_t>(SlotReelSet::NUM_ROWS); ++i) {
    const auto& symbols = fullScreenLines[i].symbols;
    for (int reel = std::max(reelsMin, 0); reel < reelsMax && reel < static_cast<int>(symbols.size()); ++reel) {
      if (symbols[static_cast<std::size_t>(reel)] != symbol) continue;
      const int row = Lines::lineMap(static_cast<int>(i), SlotReelSet::NUM_ROWS, false);
      cells[static_cast<std::size_t>(reel) + SlotReelSet::NUM_REELS * i] = BonusPickLocation{row, reel};
    }
  }
  return cells;
}

std::vector<std::optional<BonusPickLocation>> MainSlots::getHiddenSymbolsScreenLocations(int reelsMin,
                                                                                        int reelsMax) const {
  return hiddenSymbolsScreenLocations(_slotsMaths->hiddenOverlay(), reelsMin, reelsMax);
}

// Indexed as the symbol's locations are (reel + 5 x screen line), each naming its screen row; an
// overlay row or reel beyond the screen is passed over.
std::vector<std::optional<BonusPickLocation>> MainSlots::hiddenSymbolsScreenLocations(const SymbolOverlay& overlay,
                                                                                      int reelsMin, int reelsMax) {
  constexpr int REELS = SlotReelSet::NUM_REELS;
  constexpr int ROWS = SlotReelSet::NUM_ROWS;
  std::vector<std::optional<BonusPickLocation>> cells(static_cast<std::size_t>(REELS * ROWS));
  for (int row = 0; row < ROWS && row < static_cast<int>(overlay.size()); ++row) {
    const auto& symbols = overlay[static_cast<std::size_t>(row)];
    for (int reel = std::max(reelsMin, 0); reel < reelsMax && reel < REELS && reel < static_cast<int>(symbols.size());
         ++reel) {
      if (!hasSymbol(symbols[static_cast<std::size_t>(reel)])) continue;
      const int line = Lines::lineMap(row, ROWS, true);
      cells[static_cast<std::size_t>(reel + REELS * line)] = BonusPickLocation{row, reel};
    }
  }
  return cells;
}

}  // namespace vt
