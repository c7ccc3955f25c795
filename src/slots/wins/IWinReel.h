#pragma once

namespace vt {

// What the win presentations ask of one reel while they show wins and reveal hidden symbols.
class IWinReel {
 public:
  virtual ~IWinReel() = default;

  // Starts the win animation of the visible cell showing strip stop `symbolStop`, as symbol `symbol`,
  // for about winDisplayTime ms; with useMask the static picture under it is hidden.
  virtual void animateSymbol(int symbolStop, int symbol, double winDisplayTime, bool useMask = true) = 0;
  // Hides the static pictures under the running animations.
  virtual void maskSymbol() = 0;
  // Ends every win animation; with allDone the row dimmers are hidden too.
  virtual void stopShowingWin(bool allDone = false) = 0;
  virtual void dimReel(bool on) = 0;
  virtual bool reelDimmerExists() const = 0;
  // Draws symbol `symbol` into row `row` at once.
  virtual void replaceDisplayedSymbol(int symbol, int row) = 0;
};

}  // namespace vt
