#pragma once
#include <memory>
#include <vector>

#include "games/mainslots/RoundStepTimer.h"
#include "games/mainslots/SlotReelSet.h"
#include "platform/display/Bitmap.h"

namespace vt {

class IAssetAccess;

// A plain reel set: five reels of three cells cut from the catalogue's symbol strip, which step
// through their strips while they spin and land one after the other on the given stops, each
// after the gap the screen sets; and a win presentation that shows all winning lines, then each
// line, then the scatters, on timers. It draws no pay lines and no symbol animations.
class SimpleReelSet final : public SlotReelSet {
 public:
  static constexpr Millis SPIN_UP_TIME = 300;
  static constexpr Millis BOUNCE_TIME = 300;
  static constexpr Millis ALL_LINES_TIME = 1000;
  static constexpr Millis STEP_TIME = 100;
  static constexpr double REEL_X[NUM_REELS] = {7, 144, 278, 414, 550};
  static constexpr double REEL_Y = 7;

  SimpleReelSet(IAssetAccess& assets, ReelStripPtr strips, const std::vector<int>& stops);
  ~SimpleReelSet() override;

  std::shared_ptr<Container> view() override { return _view; }
  std::shared_ptr<Container> animationLayer() override { return _animationLayer; }
  void startRolling() override;
  void setNewPositions(const std::vector<int>& stops) override;
  void setReelStops(const std::vector<int>& stops) override;
  void setReelStrip(ReelStripPtr strips) override { _strips = std::move(strips); }
  void setInterSpinPeriod(Millis period) override { _gap = period; }
  void setDelayLastReelsSpin(bool on) override { _blurLast = on; }
  void skipSpin(bool isPossibleBonus, Millis lastSpinDelay) override;
  bool spinning() const override { return _spinning; }
  int reelStop(int reel) const override { return _stops.at(static_cast<std::size_t>(reel)); }
  Point reelPositionCoOrds(int reel) const override;
  void normalDisplay() override {}
  void showWins(const std::vector<WinLine>& lines, Millis postWinDelay, Money winTotal,
                const ScattersInfo& scatters) override;
  void skipWinDisplay() override;
  Millis symbolAnimTime(int symbol) const override;
  void showLines(int) override {}
  void showJustSelectedLine(int) override {}
  void dispose() override;

  Millis interSpinPeriod() const { return _gap; }
  bool lastReelBlurred() const { return _blurLast; }

 private:
  void tryLandFirst();
  void land(int reel, bool bounce);
  void landed(int reel);
  void showStops(int reel, int topStop);
  void stepSpinningReels();
  void presentLine(std::size_t index);
  void presentScatters();
  void endPresentation();

  std::shared_ptr<Container> _view = std::make_shared<Container>();
  std::shared_ptr<Container> _animationLayer = std::make_shared<Container>();
  std::shared_ptr<BitmapData> _symbols;
  std::vector<std::vector<std::shared_ptr<Bitmap>>> _cells;  // [reel][row]
  ReelStripPtr _strips;
  std::vector<int> _stops;
  std::vector<int> _targets;
  std::vector<int> _spinOffsets;
  bool _spinning = false;
  bool _upToSpeed = false;
  bool _skipping = false;
  bool _inBounce = false;
  bool _skipKeepsLastWait = false;
  int _nextReel = 0;
  Millis _gap = 200;
  bool _blurLast = false;
  RoundStepTimer _landing;
  RoundStepTimer _presentation;
  std::unique_ptr<Timer> _stepTimer;
  std::vector<WinLine> _lines;
  ScattersInfo _scatterInfo;
  Millis _postWinDelay = 0;
  bool _disposed = false;
};

}  // namespace vt
