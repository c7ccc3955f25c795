// The win showing of a reel: cell animations, the row mask, the dim boxes and the hold tint.
#include <algorithm>

#include "slots/reels/Reel.h"

namespace vt {

// A chain of tweens takes precedence over a picture animation. Tweens are kept one per row, while
// a single WinAnimation serves the whole reel.
void Reel::animateSymbol(int symbolStop, int symbol, double winDisplayTime, bool useMask) {
  if (!_symbolInfo) return;
  if (!_symbolMask) _symbolMask = std::make_shared<SymbolMask>(_symbolSize);
  // A stop shared by several win lines is animated once; the list is emptied in stopShowingWin.
  if (std::find(_animStops.begin(), _animStops.end(), symbolStop) != _animStops.end()) return;
  _animStops.push_back(symbolStop);

  const int top = getStop();
  // The strip is circular, so a negative distance wraps. With 30 stops and 28 at the top, stop 0
  // gives -28, then row 2.
  int row = symbolStop - top;
  if (row < 0) row += _numStops;
  // A stop that is not on screen has no cell to animate.
  if (row < 0 || row >= _numRows) return;
  _currentRow = row;

  TweenAnimationPtr& tween = _winTween[static_cast<std::size_t>(row)];
  const bool chain = _symbolInfo->hasTween(symbol);
  if (chain && !tween) {
    tween = std::make_shared<TweenAnimation>(_symbolInfo, _reelId, _symbolSize, top, _numStops, _numRows);
    addChild(tween);
  } else if (!chain && _symbolInfo->hasAnimation(symbol) && !_winShow) {
    _winShow = std::make_shared<WinAnimation>(_symbolInfo, _reelId, _symbolSize, top, _numStops);
    addChild(_winShow);
  }
  if (tween && chain) {
    tween->showTween(symbolStop, symbol, _symbolStrip, winDisplayTime, _backColor);
    // The dim box of an animated row is hidden, so the animation is not darkened.
    setDimVisible(row, false);
  } else if (_winShow && !chain) {
    _winShow->showAnimation(symbolStop, symbol);
    setDimVisible(row, false);
  }
  // Requests made while the timer runs do not restart it.
  if (useMask && !_symMaskTimer->running()) _symMaskTimer->start();
}

// Only the row of the latest request loses its static symbol.
void Reel::hideMaskedRow() {
  if (_symbolMask) _symbolMask->hideSymbol(_currentRow);
  maskSymbol();
}

void Reel::maskSymbol() {
  // Without an animation in place the mask would leave an empty cell, so it is not applied. A mask
  // that is already a child is not added twice.
  const bool animating = _winShow || std::any_of(_winTween.begin(), _winTween.end(), [](auto& t) { return t != nullptr; });
  if (!animating || !_symbolMask || _symbolMask->parent() == this) return;
  addChild(_symbolMask);
  _reelContainer->setMask(_symbolMask);
}

void Reel::stopShowingWin(bool allDone) {
  // Reset first, so a pending timer can't mask the reel after its win has ended.
  if (_symMaskTimer) _symMaskTimer->reset();
  _animStops.clear();
  if (_winShow) {
    if (_winShow->parent() == this) removeChild(_winShow);
    _winShow.reset();
  }
  for (std::size_t row = 0; row < _winTween.size(); ++row) {
    if (TweenAnimationPtr& tween = _winTween[row]) {
      tween->stopTween();
      if (tween->parent() == this) removeChild(tween);
      tween.reset();
    }
    // Boxes hidden for an animation become visible again unless everything is done. Visibility is
    // separate from being on the reel, which dimReel controls.
    setDimVisible(static_cast<int>(row), !allDone);
  }
  if (const DisplayObjectPtr& mask = _reelContainer->mask()) {
    mask->setVisible(false);
    if (mask == _symbolMask && _symbolMask->parent() == this) removeChild(_symbolMask);
    _reelContainer->setMask(nullptr);
  }
  // Dropping the mask makes the next animateSymbol build a new one, so hidden rows don't carry
  // over to the next win.
  _symbolMask.reset();
}

void Reel::tintReel(bool on) {
  if (!_reelBox) return;
  if (on)
    addChild(_reelBox);  // shown again, it moves to the top
  else if (_reelBox->parent() == this)
    removeChild(_reelBox);
}

// Unlike tintReel, a box already shown is not added again and keeps its depth.
void Reel::dimReel(bool on) {
  for (const ShapePtr& box : _dimBox) {
    if (!box) continue;
    const bool shown = box->parent() == this;
    if (on && !shown)
      addChild(box);
    else if (!on && shown)
      removeChild(box);
  }
}

bool Reel::reelDimmerExists() const {
  return std::any_of(_dimBox.begin(), _dimBox.end(), [](const ShapePtr& box) { return box != nullptr; });
}

// Rows outside the range or without a box are ignored, so callers need no check of their own.
void Reel::setDimVisible(int row, bool visible) {
  if (row >= 0 && row < MAX_DIM_ROWS && _dimBox[static_cast<std::size_t>(row)])
    _dimBox[static_cast<std::size_t>(row)]->setVisible(visible);
}

}  // namespace vt
