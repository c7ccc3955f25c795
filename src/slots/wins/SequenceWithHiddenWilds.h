#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "slots/wins/WinSequence.h"

namespace vt {

// The win presentation of machines that disguise symbols while the reels spin: after the reels
// stop it reveals the super wild (tryShowSuperWild), then the hidden cells one at a time, one reel
// at a time or all at once by the reveal mode (tryShowHiddenSymbols), each time answering how long
// the caller must wait; then it presents the wins as the stepped presentation does, with the
// scatter record of the reveal, without dimming while sticky symbols show, animating each line's
// symbols with the pay lines hidden, and hiding the lines at the end.
class SequenceWithHiddenWilds : public WinSequence {
 public:
  static constexpr Millis END_HIDDEN_DELAY = 1000;
  static constexpr int SHOW_HIDDEN_SYMS = 6;
  static constexpr int END_HIDDEN_SYMS = 7;

  SequenceWithHiddenWilds(Reels reels, std::vector<bool> mask, std::shared_ptr<IWinLines> winLines,
                          std::shared_ptr<Sound> winSnd, std::shared_ptr<ISymbolInfo> symbolInfo, bool defaultLowLines,
                          int endMode, bool defaultAnimOverReelOverlayZero, bool displayWinLinesByValue,
                          double revealOverlapFactor, double hiddenSymReplaceDelay, int hiddenRevealMode,
                          int stickyRevealMode);

  int tryShowSuperWild(const ScattersInfo& scatters, const SymbolOverlay& hiddenOverlay, OptionalSymbol superWildSymbol,
                       int hiddenSymbol, int numOfHiddenSyms, const SymbolOverlay& stickyOverlay,
                       OptionalSymbol stickyInPlaceSymbol, bool showingSticky, int hiddenRevealAnimSymbol,
                       bool stickySpinsEnded, int forceRevealPeriod) override;
  int tryShowHiddenSymbols(int initialDelay,
                           const std::vector<std::shared_ptr<Sound>>* hiddenRevealSounds = nullptr) override;

  int revealMode() const { return _revealMode; }

 protected:
  bool linesByValue() const override { return _displayWinLinesByValue; }
  const ScattersInfo* shownScatters() const override { return _scatters ? &*_scatters : nullptr; }
  bool beforeAllLines() override;
  bool mayDim() const override { return !_stickyDisablesDim; }
  void showLineAlone(const WinLine&) override { hideLinesAndResetTabs(); }
  bool endModeUsesLines() const override { return false; }
  void otherStep(int state) override;
  bool skipsToScatters(int state) const override { return state == SHOW_HIDDEN_SYMS; }

 private:
  struct Reveal {
    int time = 0;   // the reveal's own time, ms
    double next = 0;  // delay of the following step
  };
  int rows() const { return static_cast<int>(_hiddenOverlay.size()); }
  int reels() const;
  int revealAnimTime() const;
  void revealStep();
  Reveal revealNext();
  Reveal revealNextCell();

  double _overlapFactor;
  std::optional<ScattersInfo> _scatters;
  int _rowPos = -1;
  int _reelPos = 0;
  SymbolOverlay _hiddenOverlay;
  int _hiddenSymbol = 0;
  OptionalSymbol _superWild = NO_SYMBOL;
  int _revealAnimSymbol = 0;
  int _numHiddenSymbols = 0;
  int _revealMode = 0;
  double _hiddenSymReplaceDelay;
  int _initialRevealDelay = 0;
  bool _displayWinLinesByValue;
  int _revealPeriod = 0;
  bool _stickyDisablesDim = false;
  SymbolOverlay _stickyOverlay;
  OptionalSymbol _stickyInPlaceSymbol = NO_SYMBOL;
  std::vector<std::shared_ptr<Sound>> _revealSounds;
  int _revealCount = 0;
  std::size_t _sortedCount = 0;
  std::vector<DistancePosition> _sortedPositions;
  std::vector<int> _rowOrder;
  std::vector<int> _reelOrder;
};

}  // namespace vt
