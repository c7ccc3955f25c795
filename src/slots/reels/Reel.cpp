/*
 * Moves and draws one reel column. The reel set calls frameEntered once per display frame, and the
 * current frame action decides whether that step rolls, settles or does nothing. A roll subtracts
 * the spin profile's step from _currentY, a settle adds the bounce's step, and both then redraw
 * the view picture from the symbol strip. The usual order is startRolling, then bounceToStop,
 * whose end returns the action to None; setReelStop cuts either short.
 */
#include "slots/reels/Reel.h"

#include <algorithm>

namespace vt {

Reel::Reel(BitmapDataPtr symbolStrip, ISymbolInfoPtr symbolInfo, const Rectangle& symbolSize, int reelColumn,
           ReelStripPtr reelStrip, int numRows, int blurSpeed, double holdTintColor, double winTintColor,
           double backColor, const std::vector<double>& symbolFixedBlurs, bool enableBlurAdjust)
    : _symbolStrip(std::move(symbolStrip)),
      _enableBlurAdjust(enableBlurAdjust),
      _symbolHeight(static_cast<int>(symbolSize.height)),
      _winTween(static_cast<std::size_t>(std::max(numRows, 0))),
      _symbolSize(symbolSize),
      _reelId(reelColumn),
      _symbolInfo(std::move(symbolInfo)),
      _reelHeight(static_cast<int>(symbolSize.height) * numRows),
      _numRows(numRows),
      _backColor(backColor),
      _symMaskTimer(std::make_unique<Timer>(MASK_DELAY_MS, 1)) {
  setMouseEnabled(false);
  setMouseChildren(false);
  useNewStrip(std::move(reelStrip));
  if (!symbolFixedBlurs.empty()) {
    buildFixedBlurs(symbolFixedBlurs);
  } else {
    _blurSpeed = blurSpeed;
    if (_blurSpeed != 0) _blur = _blurSpeed;
  }
  const int width = static_cast<int>(symbolSize.width);
  _currentReel = std::make_shared<BitmapData>(width, _reelHeight, true, 0x00000000);
  _reelContainer = std::make_shared<Container>();
  _reelContainer->setMouseEnabled(false);
  _reelContainer->addChild(std::make_shared<Bitmap>(_currentReel));
  if (_blur != 0) setBlur(_blur);
  buildBoxes(holdTintColor, winTintColor);
  addChild(_reelContainer);
  // Depends on _blurSpeed, so it must follow the branch above that sets it. With fixed blurs that
  // field stays 0 and only enableBlurAdjust brings the mask.
  if (blurCapable()) {
    // Keeps a blur from spilling past the reel's edges.
    _reelMask = std::make_shared<Shape>();
    _reelMask->graphics().beginFill(0xFFFFFF);
    _reelMask->graphics().drawRect(0, 0, width, _reelHeight);
    _reelMask->graphics().endFill();
    addChild(_reelMask);
    setMask(_reelMask);
  }
  _symMaskTimer->addEventListener(Timer::TIMER, [this](Event&) { hideMaskedRow(); }, {this, "mask"});
}

Reel::~Reel() {
  if (_symMaskTimer) _symMaskTimer->stop();
}

void Reel::buildBoxes(double holdTintColor, double winTintColor) {
  const double width = _symbolSize.width;
  // NaN means no tint and has to be ruled out first, because converting it to an integer is
  // undefined.
  if (!std::isnan(holdTintColor)) {
    _reelBox = std::make_shared<Shape>();
    _reelBox->graphics().beginFill(static_cast<std::uint32_t>(holdTintColor), 0.3);
    _reelBox->graphics().drawRect(0, 0, width, _reelHeight);
    _reelBox->graphics().endFill();
  }
  if (std::isnan(winTintColor)) return;
  for (int row = 0; row < std::min(_numRows, MAX_DIM_ROWS); ++row) {
    auto box = std::make_shared<Shape>();
    box->graphics().beginFill(static_cast<std::uint32_t>(winTintColor), 0.8);
    box->graphics().drawRect(0, row * _symbolSize.height, width, _symbolSize.height);
    box->graphics().endFill();
    box->setBlendMode(BlendMode::Multiply);
    _dimBox[static_cast<std::size_t>(row)] = box;
  }
}

// Every cell blurred vertically, apart from its top and bottom 10 px.
void Reel::buildFixedBlurs(const std::vector<double>& symbolFixedBlurs) {
  _blurSymbolStrip = _symbolStrip->clone();
  const int cells = static_cast<int>(std::lround(static_cast<double>(_symbolStrip->height()) / _symbolHeight));
  for (int k = 0; k < cells; ++k) {
    // A missing or zero entry falls back to 4: with {6, 0}, cell 0 uses 6 and the others use 4.
    const double amount = static_cast<std::size_t>(k) < symbolFixedBlurs.size() && symbolFixedBlurs[k] != 0
                              ? symbolFixedBlurs[static_cast<std::size_t>(k)]
                              : 4;
    const Rectangle area{0, k * _symbolSize.height + 10, _symbolSize.width, _symbolSize.height - 20};
    _blurSymbolStrip->applyFilter(*_symbolStrip, area, {area.x, area.y}, BlurFilter{0, amount, 1});
  }
  _fixedBlursExist = true;
}

// _reels points into the strip set that _reelStrip keeps alive, so the two must be replaced
// together.
void Reel::useNewStrip(ReelStripPtr reelStrip) {
  _reelStrip = std::move(reelStrip);
  _reels = &_reelStrip->reels().at(static_cast<std::size_t>(_reelId));
  _numStops = _reelStrip->getReelLength(_reelId);
  _maxValidY = _numStops * _symbolHeight;
}

// fmod keeps the sign of y, so a negative rest is lifted by one full turn: with 10 stops of 133
// px, -30 becomes 1300. An empty strip gives 0.
double Reel::wrap(double y) const {
  if (_maxValidY <= 0) return 0;
  double r = std::fmod(y, static_cast<double>(_maxValidY));
  if (r < 0) r += _maxValidY;
  return r;
}

// Copies the strip pieces that the view shows at `position`, whole pixel rows only; a move of half
// a pixel or less draws nothing.
void Reel::drawFromPosition(double position, bool useFixedBlur) {
  if (!_symbolStrip) return;  // disposed
  // The fixed blur waits for halfWay(), so the start of a roll is drawn sharp.
  const BitmapData& source = useFixedBlur && _reachedHalfWay && _blurSymbolStrip ? *_blurSymbolStrip : *_symbolStrip;
  if (std::abs(position - _oldPos) > 0.5 && _numStops > 0) {
    const double h = _symbolHeight;
    // Each pass copies up to the next cell border or the end of the view. With 133 px cells and
    // three rows, position 200 starts 67 px into stop 1 and copies pieces of 66, 133, 133 and 67
    // px, 399 in all.
    for (int d = 0; d < _reelHeight;) {
      const double y = wrap(position + d);
      const int stop = std::min(static_cast<int>(y / h), _numStops - 1);
      const int within = static_cast<int>(y - stop * h);
      const int chunk = std::min(_symbolHeight - within, _reelHeight - d);
      const int symbol = (*_reels)[static_cast<std::size_t>(stop)];
      _currentReel->copyPixels(source, {0, symbol * h + within, _symbolSize.width, static_cast<double>(chunk)},
                               {0, static_cast<double>(d)});
      d += chunk;
    }
  }
  _oldPos = position;
}

void Reel::setBlur(double amount) {
  _blur = amount;
  _reelContainer->setFilters(amount != 0 ? FilterList{BlurFilter{0, amount, 1}} : FilterList{});
}

double Reel::blurAmount() const { return _blur; }

void Reel::setReelStop(int stop) {
  _frameAction = FrameAction::None;
  _bouncing.reset();
  _currentY = static_cast<double>(stop) * _symbolHeight;
  drawFromPosition(_currentY, false);
  if (blurCapable()) setBlur(0);
}

void Reel::startRolling(bool holdLastPosition) {
  _animStops.clear();
  if (holdLastPosition) return;
  tintReel(false);
  dimReel(false);
  _oldPos = 0;
  _reachedHalfWay = false;
  _lastReelsBlurSpeed = 0;
  _bouncing.reset();
  _frameAction = FrameAction::Roll;
}

void Reel::bounceToStop(int stop, const std::string& easeName, double offset, double duration) {
  if (_frameAction == FrameAction::Bounce) return;
  _frameAction = FrameAction::None;
  _bouncing = std::make_unique<ReelBounce>(stop, easeName, offset, duration);
  // Listeners run while the action is still None and _currentY still holds the position from
  // before the settle.
  dispatchEvent(Event(STARTED_BOUNCE));
  // Starts short of the stop by the offset, which the bounce then adds back: stop 5 with 133 px
  // cells and offset 100 starts at 565 and ends at 665.
  _currentY = wrap(static_cast<double>(stop) * _symbolHeight - offset);
  if (blurCapable()) setBlur(0);
  _frameAction = FrameAction::Bounce;
}

void Reel::frameEntered(ReelEaseSpin& spin) {
  if (_frameAction == FrameAction::Roll)
    roll(spin);
  else if (_frameAction == FrameAction::Bounce)
    bounce();
}

// Reads the profile's step without advancing it, so spin.update() has to run beforehand for each
// frame.
void Reel::roll(const ReelEaseSpin& spin) {
  // The last-reel factor, when set, replaces the normal one. A 40 px step at factor 50 gives a
  // blur of 20.
  const int factor = _lastReelsBlurSpeed != 0 ? _lastReelsBlurSpeed : _blurSpeed;
  if (factor != 0) setBlur(spin.distance() * factor / 100);
  _currentY = wrap(_currentY - spin.distance());
  drawFromPosition(_currentY, _fixedBlursExist);
}

void Reel::bounce() {
  _bouncing->update();
  _bouncing->started = true;
  if (!_bouncing->finished()) {
    _currentY = wrap(_currentY + _bouncing->distance());
    drawFromPosition(_currentY, false);
    return;
  }
  // Taken from the stop itself, so rounding in the summed steps leaves no remainder.
  _currentY = static_cast<double>(_bouncing->stop()) * _symbolHeight;
  drawFromPosition(_currentY, false);
  // Cleared before the event goes out, so that a listener calling startRolling does not have its
  // new action overwritten.
  _bouncing.reset();
  _frameAction = FrameAction::None;
  dispatchEvent(Event(FINISHED_BOUNCE));
}

int Reel::getStop() const { return static_cast<int>(_currentY) / _symbolHeight; }

void Reel::replaceDisplayedSymbol(int symbol, int row) {
  if (!_symbolStrip) return;
  _currentReel->copyPixels(*_symbolStrip, {0, symbol * _symbolSize.height, _symbolSize.width, _symbolSize.height},
                           {0, row * _symbolSize.height});
}

void Reel::removeDisplayedSymbol(int /*symbol*/, int row) {
  _currentReel->fillRect({0, row * _symbolSize.height, _symbolSize.width, _symbolSize.height}, 0x00000000);
}

void Reel::dispose() {
  // Win effects end first, while the row tweens, strip and symbol information are still held.
  // rowTween must not be called after dispose, as _winTween is then empty.
  stopShowingWin();
  _dimBox = {};
  _reelMask.reset();
  _winTween.clear();
  _reelBox.reset();
  _symbolStrip.reset();
  _blurSymbolStrip.reset();
  _symbolInfo.reset();
  if (_symMaskTimer) {
    _symMaskTimer->stop();
    _symMaskTimer->removeListenersOf(this);
    _symMaskTimer.reset();
  }
}

}  // namespace vt
