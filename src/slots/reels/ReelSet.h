#pragma once
#include <array>
#include <functional>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SchedulerRef.h"
#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "slots/IReelPositions.h"
#include "slots/IReelSetView.h"
#include "slots/Lines.h"
#include "slots/reels/Reel.h"
#include "slots/reels/ReelEaseSpin.h"
#include "slots/reels/ReelSetConfig.h"
#include "slots/wins/WinDisplays.h"

namespace vt {

class IAssetAccess;
class PayTable;
class Sound;

// The reel window of a slot machine: its frame picture, the pay-line layer, the reels, an animation
// layer for effect pictures and the optional reel overlays. It runs every spin from the start of
// rolling to the settle of the last reel, strictly one reel after the other:
//   - every reel spins up on its own profile; once reel 0 is at full speed and the targets are
//     known, the stop chain begins;
//   - each reel's turn waits the inter-reel period (which a listener of the reel before may change)
//     and then settles the reel with a spring-back and the stop sound;
//   - after the last reel it raises "FINISHED_SPINING".
// A skip lands the remaining reels without waits or settle movement, in order. Held reels neither
// move nor settle. The machine subclass supplies its constants and its pay-line layer.
class ReelSet : public Container, public IReelSetView {
 public:
  static inline const std::string FINISHED_SPINING = "FINISHED_SPINING";
  static constexpr int NumReels = 5;

  // What a machine builds for its window: its pay-line layer, its symbol information, and how it
  // makes its win presentation.
  using WinLogicFactory = std::function<std::shared_ptr<WinDisplays>(
      WinDisplays::Reels reels, std::vector<bool> mask, std::shared_ptr<IWinLines> lines, std::shared_ptr<Sound> winSound,
      ISymbolInfoPtr symbolInfo)>;
  struct Parts {
    std::shared_ptr<Lines> lines;
    ISymbolInfoPtr symbolInfo;
    WinLogicFactory makeWinLogic;
  };

  ~ReelSet() override;

  // ---- layout ----
  const std::shared_ptr<Container>& animationLayer() const { return _animationLayer; }
  const std::vector<ReelPtr>& reels() const { return _reels; }
  int numberOfReels() const { return NumReels; }
  const Rectangle& getSymbolSize() const override { return _symbolSize; }
  // The top-left corner of a reel on the display root.
  Point getReelPositionCoOrds(int reelNum) const override;
  // A new picture of the symbol's cell on the strip; the caller owns it.
  BitmapPtr getSymbolImage(int symbol) const override;
  std::shared_ptr<ISymbolInfo> firstReelSymbolInfo() const override { return _reels.front()->symbolInfo(); }
  const DisplayObject* reelSetDisplay() const override { return this; }
  const ISymbolInfoPtr& symbolInfo() const { return _symbolInfo; }
  const ReelSetConfig& config() const { return _config; }

  // ---- spin control ----
  bool isSpining() const { return _spining; }
  // Every reel shows its stop at once: no settle, no sound, no event. Ends a spin in progress.
  void setReelStops(const IReelPositions& stops);
  void setReelStops(const std::vector<int>& stops);
  void startRolling();
  // The targets of the running spin; stopping can begin from the next frame.
  void setNewPositions(const IReelPositions& stops);
  void setNewPositions(const std::vector<int>& stops);
  void setReelStrip(const ReelStripPtr& newStrip);
  // The wait before the next reel whose turn comes; startRolling sets the machine's default.
  void setInterSpinPeriod(int ms) { _interSpinPeriod = ms; }
  int interSpinPeriod() const { return _interSpinPeriod; }
  // When set as the last reel's turn comes, that reel turns blurred while it waits.
  void setDelayLastReelsSpin(bool on) { _delayingLastReelsSpin = on; }
  // Hurries the running spin; nothing when no spin runs.
  void skipSpin(bool isPossibleBonus, int lastSpinDelay);
  // A copy of the flags is kept: a held reel neither rolls nor settles, and sends no event.
  void setHeldReels(const std::vector<bool>& reelsheld);
  void setHeldReelsTint();
  int currentReelNum() const { return _currentReelNum; }

  // ---- win showing and pay lines (forwarded to the win presentation) ----
  const std::shared_ptr<WinDisplays>& winLogic() const { return _winLogic; }
  void showWins(const std::vector<WinLine>& lines, double winDisplayTime, Money winTotal, const ScattersInfo& scats);
  void showFinalWins(const std::vector<WinLine>& lines, const ScattersInfo* scats = nullptr);
  int tryShowSuperWild(const ScattersInfo& scatters, const SymbolOverlay& overlay, OptionalSymbol superWildSymbol,
                       int hiddenSymbol, int numOfHiddenSyms, const SymbolOverlay& stickyOverlay,
                       OptionalSymbol stickyInPlaceSymbol, bool showingSticky, int hiddenRevealAnimSymbol,
                       bool stickySpinsEnded, int forceRevealPeriod = 0);
  int tryShowHiddenSymbols(int initialDelay, const std::vector<std::shared_ptr<Sound>>* hiddenRevealSounds = nullptr);
  void normalDisplay();
  // Pay lines 1 to `lines` for a while.
  void showLines(int lines);
  // Line `lines` alone first, then what the pay-line layer does after its preview.
  void showJustSelectedLine(int lines);
  // Z-order requests of the win presentation: "Top", "Bottom" or "Default".
  void moveLineZ(const std::string& newPosition);
  void moveReelOverlayZ(const std::string& newPosition);
  const std::shared_ptr<Lines>& lineLayer() const { return _winLines; }
  const std::vector<bool>& maskFlags() const { return _config.useMask; }

  virtual void dispose();

 protected:
  ReelSet(IAssetAccess& assets, const PayTable& payTable, ReelSetConfig config, Parts parts, double holdTintColor,
          double winTintColor, double backColor);

  // Hides every pay line and resets the line tabs.
  void hideLinesAndResetTabs();
  const PayTable& payTable() const { return *_payTable; }

 private:
  void buildReels(double holdTintColor, double winTintColor, double backColor);
  void buildWinLogic(IAssetAccess& assets, Parts& parts);
  void addOverlays(IAssetAccess& assets);
  void onFrame();
  void startReelBounce(int reel);
  void settleCurrentReel();
  void onReelLanded(int reel);
  void finishSpin();
  void stopFrameRoutine();
  bool held(int reel) const;
  void playStopSound();

  ReelSetConfig _config;
  std::shared_ptr<Lines> _winLines;
  std::shared_ptr<WinDisplays> _winLogic;
  std::vector<ReelPtr> _reels;
  int _overlayZeroDefaultZ = 0;
  std::vector<int> _nextStops;
  bool _targetsKnown = false;
  std::shared_ptr<Sound> _stopSound;
  double _soundVolume = 0.25;
  BitmapDataPtr _symbolsStrip;
  ISymbolInfoPtr _symbolInfo;
  Rectangle _symbolSize;
  bool _spining = false;
  const PayTable* _payTable;
  bool _skipping = false;
  bool _delayingLastReelsSpin = false;
  bool _isPossibleBonus = false;
  int _lowLinesZ = 0, _highLinesZ = 0;
  int _currentReelNum = 0;
  int _interSpinPeriod = 0;
  double _bounceOffset, _bounceDuration;
  std::vector<bool> _heldReels;
  std::array<DisplayObjectPtr, NumReels> _overlays;
  std::shared_ptr<Container> _animationLayer;
  std::array<ReelEaseSpin, NumReels> _reelSpin;
  std::unique_ptr<Timer> _interSpinTimer;
  SchedulerRef _scheduler;
  Scheduler::Handle _frameRoutine = 0;
  // Counts spins, so that a frame pass notices a new spin started by a listener during it.
  std::uint64_t _spinNumber = 0;
  bool _disposed = false;
};

using ReelSetPtr = std::shared_ptr<ReelSet>;

}  // namespace vt
