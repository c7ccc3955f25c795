#pragma once
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "slots/ReelStrip.h"
#include "slots/reels/ISymbolInfo.h"
#include "slots/reels/ReelBounce.h"
#include "slots/reels/ReelEaseSpin.h"
#include "slots/reels/SymbolMask.h"
#include "slots/reels/TweenAnimation.h"
#include "slots/reels/WinAnimation.h"
#include "slots/wins/IWinReel.h"

namespace vt {

// One column of the slot machine. It shows `numRows` cells cut from its circular reel strip through
// a view picture drawn from the shared symbol strip (symbol id N at y = N x cell height), rolls
// while the reel set steps it once per display frame, settles on a target stop with a spring-back,
// and hosts the win animations of its own cells.
//
// The strip offset Y runs over a circle of stops x cell height pixels; the view's top edge shows
// offset Y, so the top row shows stop floor(Y / h). Rolling lowers Y: the symbols move down and
// lower stops enter at the top.
class Reel : public Container, public IWinReel {
 public:
  static inline const std::string FINISHED_BOUNCE = "FINISHED_BOUNCE";
  static inline const std::string STARTED_BOUNCE = "STARTED_BOUNCE";
  // The delay before a starting animation hides the static symbol under it.
  static constexpr Millis MASK_DELAY_MS = 15;
  static constexpr int MAX_DIM_ROWS = 9;

  enum class FrameAction { None, Roll, Bounce };

  Reel(BitmapDataPtr symbolStrip, ISymbolInfoPtr symbolInfo, const Rectangle& symbolSize, int reelColumn,
       ReelStripPtr reelStrip, int numRows, int blurSpeed = 0, double holdTintColor = std::nan(""),
       double winTintColor = std::nan(""), double backColor = std::nan(""),
       const std::vector<double>& symbolFixedBlurs = {}, bool enableBlurAdjust = false);
  ~Reel() override;

  const ISymbolInfoPtr& symbolInfo() const { return _symbolInfo; }
  const ReelStripPtr& reelStrip() const { return _reelStrip; }

  // Adopts another strip set; neither the offset nor the view changes.
  void useNewStrip(ReelStripPtr reelStrip);
  // Ends any roll or settle and shows `stop` in the top row at once; sends no event.
  void setReelStop(int stop);
  // Starts rolling; a held reel keeps standing as it is.
  void startRolling(bool holdLastPosition = false);
  void halfWay() { _reachedHalfWay = true; }
  // Blur factor (percent of the per-frame step) while the last reel waits; from the next roll frame.
  void setLastReelsBlurSpeed(int speed) { _lastReelsBlurSpeed = speed; }
  // Starts the settle on `stop`; ignored while a settle runs. Sends "STARTED_BOUNCE".
  void bounceToStop(int stop, const std::string& easeName, double offset, double duration);
  // Runs the current frame action once.
  void frameEntered(ReelEaseSpin& spin);
  // The stop shown in the top row.
  int getStop() const;

  // Win animation of the visible cell at strip position `symbolStop`, showing `symbol`.
  void animateSymbol(int symbolStop, int symbol, double winDisplayTime, bool useMask = true) override;
  void maskSymbol() override;
  void stopShowingWin(bool allDone = false) override;
  void tintReel(bool on);
  void dimReel(bool on) override;
  bool reelDimmerExists() const override;
  // Copies the cell of `symbol` into the view at `row`; the next draw at another offset replaces it.
  void replaceDisplayedSymbol(int symbol, int row) override;
  // Clears `row` of the view to transparent.
  void removeDisplayedSymbol(int symbol, int row);
  void dispose();
  // Draws the view as it shows strip offset `position`; skipped when it moved half a pixel or less.
  void drawFromPosition(double position, bool useFixedBlur);

  // ---- state, for the reel set's diagnostics and tests ----
  FrameAction frameAction() const { return _frameAction; }
  double currentY() const { return _currentY; }
  int numStops() const { return _numStops; }
  int reelId() const { return _reelId; }
  const BitmapDataPtr& view() const { return _currentReel; }
  const std::shared_ptr<Container>& reelContainer() const { return _reelContainer; }
  const SymbolMaskPtr& symbolMask() const { return _symbolMask; }
  const ShapePtr& holdBox() const { return _reelBox; }
  const ShapePtr& dimBox(int row) const { return _dimBox[static_cast<std::size_t>(row)]; }
  const TweenAnimationPtr& rowTween(int row) const { return _winTween[static_cast<std::size_t>(row)]; }
  const WinAnimationPtr& frameSheetHost() const { return _winShow; }
  // The vertical blur now on the view, 0 when none.
  double blurAmount() const;

 private:
  double wrap(double y) const;
  bool blurCapable() const { return _blurSpeed != 0 || _enableBlurAdjust; }
  void setBlur(double amount);
  void roll(const ReelEaseSpin& spin);
  void bounce();
  void buildFixedBlurs(const std::vector<double>& symbolFixedBlurs);
  void buildBoxes(double holdTintColor, double winTintColor);
  void hideMaskedRow();
  void setDimVisible(int row, bool visible);

  BitmapDataPtr _symbolStrip;
  BitmapDataPtr _blurSymbolStrip;
  bool _reachedHalfWay = false;
  bool _fixedBlursExist = false;
  int _lastReelsBlurSpeed = 0;
  bool _enableBlurAdjust;
  int _blurSpeed = 0;
  int _symbolHeight;
  int _maxValidY = 0;
  std::unique_ptr<ReelBounce> _bouncing;
  WinAnimationPtr _winShow;
  std::vector<TweenAnimationPtr> _winTween;
  Rectangle _symbolSize;
  int _reelId;
  std::shared_ptr<Container> _reelContainer;
  ShapePtr _reelBox;
  ISymbolInfoPtr _symbolInfo;
  BitmapDataPtr _currentReel;
  double _currentY = 0;
  FrameAction _frameAction = FrameAction::None;
  SymbolMaskPtr _symbolMask;
  ReelStripPtr _reelStrip;
  const std::vector<int>* _reels = nullptr;  // this reel's symbols in the strip set in use
  int _numStops = 0;
  ShapePtr _reelMask;
  int _reelHeight;
  int _numRows;
  int _currentRow = 2147483647;
  double _backColor;
  double _oldPos = 2147483647;
  double _blur = 0;
  std::array<ShapePtr, MAX_DIM_ROWS> _dimBox;
  std::vector<int> _animStops;
  std::unique_ptr<Timer> _symMaskTimer;
};

using ReelPtr = std::shared_ptr<Reel>;

}  // namespace vt
