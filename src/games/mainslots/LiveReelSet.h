#pragma once
#include <memory>
#include <vector>

#include "games/mainslots/SlotReelSet.h"
#include "slots/SlotsMaths.h"
#include "slots/reels/ReelSet.h"

namespace vt {

// The slot screen's reels on a machine's real reel window: the window spins, lands and animates
// the reels and owns the win presentation. This passes the screen's calls on, raises each reel's
// landing on itself as "FINISHED_BOUNCE" (before the window starts waiting for the next reel, so
// the screen may still change that wait), and passes on the window's "FINISHED_SPINING" and the
// presentation's events.
class LiveReelSet final : public SlotReelSet {
 public:
  explicit LiveReelSet(ReelSetPtr window);
  ~LiveReelSet() override;
  // The screen's reels on `window`, opening on the stops the maths holds.
  static std::shared_ptr<LiveReelSet> openingOn(ReelSetPtr window, const SlotsMaths& maths);

  std::shared_ptr<Container> view() override { return _window; }
  std::shared_ptr<Container> animationLayer() override { return _window->animationLayer(); }
  void startRolling() override { _window->startRolling(); }
  void setNewPositions(const std::vector<int>& stops) override { _window->setNewPositions(stops); }
  void setReelStops(const std::vector<int>& stops) override { _window->setReelStops(stops); }
  void setReelStrip(ReelStripPtr strips) override { _window->setReelStrip(strips); }
  void setHeldReels(const std::vector<bool>& held) override { _window->setHeldReels(held); }
  void setHeldReelsTint() override { _window->setHeldReelsTint(); }
  void setInterSpinPeriod(Millis period) override { _window->setInterSpinPeriod(static_cast<int>(period)); }
  void setDelayLastReelsSpin(bool on) override { _window->setDelayLastReelsSpin(on); }
  void skipSpin(bool isPossibleBonus, Millis lastSpinDelay) override;
  bool spinning() const override { return _window->isSpining(); }
  int reelStop(int reel) const override;
  Point reelPositionCoOrds(int reel) const override { return _window->getReelPositionCoOrds(reel); }
  std::shared_ptr<IReelSetView> overlayView() override { return _window; }
  void normalDisplay() override { _window->normalDisplay(); }
  void showWins(const std::vector<WinLine>& lines, Millis postWinDelay, Money winTotal,
                const ScattersInfo& scatters) override;
  void skipWinDisplay() override;
  Millis tryShowSuperWild(const ScattersInfo& scatters, const SymbolOverlay& hiddenOverlay, OptionalSymbol superWildSymbol,
                          int hiddenSymbol, int numOfHiddenSyms, const SymbolOverlay& stickyOverlay,
                          OptionalSymbol stickyInPlaceSymbol, bool showingSticky, int hiddenRevealAnimSymbol,
                          bool stickySpinsEnded) override {
    return _window->tryShowSuperWild(scatters, hiddenOverlay, superWildSymbol, hiddenSymbol, numOfHiddenSyms,
                                     stickyOverlay, stickyInPlaceSymbol, showingSticky, hiddenRevealAnimSymbol,
                                     stickySpinsEnded);
  }
  Millis tryShowHiddenSymbols(Millis initialDelay) override {
    return _window->tryShowHiddenSymbols(static_cast<int>(initialDelay));
  }
  Millis symbolAnimTime(int symbol) const override;
  void showLines(int lines) override { _window->showLines(lines); }
  void showJustSelectedLine(int line) override { _window->showJustSelectedLine(line); }
  void dispose() override;

  const ReelSetPtr& window() const { return _window; }

 private:
  void listen();

  ReelSetPtr _window;
  bool _disposed = false;
};

}  // namespace vt
