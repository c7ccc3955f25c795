/*
 * Plays the effect chain of one winning symbol over its reel cell. showTween finds the row, copies
 * the chain, picks a picture, moves the stages to the cell and starts an effect player, in that
 * order because the later steps read what the earlier ones stored. On a bitmap, the player's stage
 * and end events swap the picture between frame sheet and cut-out cell. stopTween takes it all
 * down, giving a media clip its size back and freeing only the cell pixels made here.
 */
#include "slots/reels/TweenAnimation.h"

#include <sstream>

#include "app/log/Loging.h"
#include "app/util/Utility.h"
#include "effects/EffectParams.h"
#include "platform/display/Bitmap.h"

namespace vt {

TweenAnimation::TweenAnimation(ISymbolInfoPtr symbolInfo, int reelNum, const Rectangle& symbolSize, int stopTop,
                               int totalStops, int numRows)
    : _reelNum(reelNum),
      _numRows(numRows),
      _reelStopTop(stopTop),
      _totalStops(totalStops),
      _symbolInfo(std::move(symbolInfo)),
      _symbolSize(symbolSize) {
  setMouseEnabled(false);
  setMouseChildren(false);
}

TweenAnimation::~TweenAnimation() {
  if (_symbolTween) _symbolTween->dispose();
}

void TweenAnimation::showTween(int stop, int symbol, const BitmapDataPtr& symbolStrip, double winDisplayTime,
                               double backColor) {
  if (!_symbolInfo || !_symbolInfo->hasTween(symbol)) return;
  _symbol = symbol;
  _symbolStrip = symbolStrip;
  _backColor = backColor;
  // Strip positions wrap, so a stop beyond the strip's end comes out negative: with 32 stops, top
  // stop 30 and stop 1, 1 - 30 = -29 becomes row 3.
  _row = stop - _reelStopTop;
  if (_row < 0) _row += _totalStops;

  // The shared chain serves every cell: this cell works on its own copy.
  const TweenStageListPtr shared = _symbolInfo->getTweenParams(symbol);
  if (!shared || shared->empty()) return;
  _symbolFx = std::make_shared<TweenStageList>();
  // Copying the list alone would still share the stage objects, and the row offsets written below
  // would then reach other cells.
  for (const auto& stage : *shared) _symbolFx->push_back(std::make_shared<TweenStageParams>(*stage));
  EffectParams::setView(*_symbolFx, {0, 0, _symbolSize.width, _symbolSize.height});

  choosePicture(symbol);
  _symbolTween = std::make_shared<MTween>(_tweenPic);
  // A media clip stays the picture for the whole chain; only a bitmap has to change between sheet
  // and cell, hence the listeners. They carry this object as owner so that stopTween can drop them
  // together.
  if (!_hasMedia && (EffectParams::spriteEffectSpecified(*_symbolFx) ||
                     EffectParams::panEffectSpecified(*_symbolFx, std::nullopt, true))) {
    _symbolTween->addEventListener(MTween::FINISH_TWEEN_STAGE, [this](Event&) { onStageFinished(); }, {this, "stage"});
    _symbolTween->addEventListener(MTween::FINISH_TWEENING, [this](Event&) { onChainFinished(); }, {this, "end"});
  }
  _tweenPic->setVisible(false);
  if (auto* bitmap = dynamic_cast<Bitmap*>(_tweenPic.get())) bitmap->setSmoothing(true);
  addChild(_tweenPic);
  shiftStagesToCell();
  startPlayer(winDisplayTime);

  if (TESTMODE) {
    const TweenStageParams& first = *_symbolFx->front();
    std::ostringstream line;
    line << Scheduler::current().now() << ": TweenAnimation reel=" << _reelNum << " row=" << _row
         << " symbol=" << symbol << " effect=" << first.textOr("effect");
    Loging::log(line.str());
    std::ostringstream where;
    where << "   startY=" << first.number("startY") << " pLocationY=" << first.number("pLocationY");
    Loging::log(where.str());
  }
}

bool TweenAnimation::isSheetOrBasicPan(std::size_t stage) const {
  return EffectParams::spriteEffectSpecified(*_symbolFx, stage) ||
         EffectParams::panEffectSpecified(*_symbolFx, stage, true);
}

void TweenAnimation::choosePicture(int symbol) {
  _hasMedia = _symbolInfo->hasMedia(symbol);
  const double rowOffset = _row * _symbolSize.height;
  if (_hasMedia) {
    // Clips are numbered reel by reel: with 3 rows, reel 2 and row 1 ask for clip 2 * 3 + 1 = 7.
    _tweenPic = _symbolInfo->getMedia(symbol, _reelNum * _numRows + _row);
    _scalingNominalSize = _symbolInfo->getScalingNominalSize(symbol);
    // Measured before resizing, because stopTween needs the original size to restore the clip.
    _clipNominal = {_tweenPic->width(), _tweenPic->height()};
    const Point size = _symbolInfo->getMediaSize(symbol);
    Utility::setClipSize(*_tweenPic, _clipNominal, size.x, size.y, _scalingNominalSize);
    // Centres the clip by its new size: a 140 wide clip in a 100 wide cell gets x = -20, or 50
    // when its origin is its middle.
    double x = (_symbolSize.width - _tweenPic->width()) / 2;
    double y = rowOffset + (_symbolSize.height - _tweenPic->height()) / 2;
    if (_symbolInfo->getMediaCenterIsOrigin(symbol)) {
      x += _tweenPic->width() / 2;
      y += _tweenPic->height() / 2;
    }
    _tweenPic->setX(x);
    _tweenPic->setY(y);
    return;
  }
  _tweenPic = std::make_shared<Bitmap>();
  if (isSheetOrBasicPan(0))
    showSheet();
  else
    showCell();
}

// The frame sheet, at the reel's origin: the stage's view selects the visible part.
void TweenAnimation::showSheet() {
  auto* bitmap = static_cast<Bitmap*>(_tweenPic.get());
  // The sheet takes the old cell's place before that cell is freed, so the bitmap is not left
  // holding disposed pixels. The sheet comes from the symbol info and is not freed here.
  bitmap->setBitmapData(_symbolInfo->getAsset(_symbol));
  if (_ownCell) _ownCell->dispose();
  _ownCell.reset();
  _tweenPic->setX(0);
  _tweenPic->setY(0);
}

// A new one-cell picture holding the symbol's cell of the strip, at the cell's row.
void TweenAnimation::showCell() {
  const int w = static_cast<int>(_symbolSize.width), h = static_cast<int>(_symbolSize.height);
  auto cell = std::make_shared<BitmapData>(w, h, true, 0x00000000);
  const bool opaque = !std::isnan(_backColor);
  if (opaque) cell->fillRect(cell->rect(), 0xFF000000u | (static_cast<std::uint32_t>(_backColor) & 0xFFFFFFu));
  if (_symbolStrip)
    cell->copyPixels(*_symbolStrip, {0, _symbol * _symbolSize.height, _symbolSize.width, _symbolSize.height}, {0, 0},
                     opaque);
  auto* bitmap = static_cast<Bitmap*>(_tweenPic.get());
  bitmap->setBitmapData(cell);
  if (_ownCell) _ownCell->dispose();
  _ownCell = cell;
  _tweenPic->setX(0);
  _tweenPic->setY(_row * _symbolSize.height);
}

void TweenAnimation::shiftStagesToCell() {
  const Point rowOffset{0, _row * _symbolSize.height};
  for (std::size_t i = 0; i < _symbolFx->size(); ++i) {
    // Pan stages move by the row offset even on a media clip; the clip's other stages move by the
    // clip's own position instead.
    if (EffectParams::panEffectSpecified(*_symbolFx, i))
      EffectParams::updatePanPosition(*_symbolFx, rowOffset, i);
    else if (_hasMedia)
      EffectParams::updatePositions(*_symbolFx, {_tweenPic->x(), _tweenPic->y()}, i);
    else
      EffectParams::updatePositions(*_symbolFx, rowOffset, i);
  }
}

// A chain shorter than the win plays as many times as fills it (halves round up); one that nearly
// fills it plays once.
void TweenAnimation::startPlayer(double winDisplayTime) {
  // For a 2000 ms chain, a 2500 ms win gives ratio 1.25 and one play, 3000 ms gives 1.5 and two,
  // 5000 ms gives 2.5 and three. A chain without duration gets ratio 0, which avoids the division
  // and plays once.
  const double total = EffectParams::getEffectsDuration(*_symbolFx);
  const double ratio = total > 0 ? winDisplayTime / total : 0;
  if (ratio < 1.3)
    _symbolTween->start(_symbolFx, 0, 0, 1);
  else
    _symbolTween->start(_symbolFx, static_cast<Millis>(total), 0, static_cast<int>(std::floor(ratio + 0.5)));
}

void TweenAnimation::usePictureOf(std::size_t stage) {
  const auto kindChanged = [&](auto test) { return test(stage) != test(stage - 1); };
  const auto sheet = [&](std::size_t i) { return EffectParams::spriteEffectSpecified(*_symbolFx, i); };
  const auto basicPan = [&](std::size_t i) { return EffectParams::panEffectSpecified(*_symbolFx, i, true); };
  // Stage 0 is tested first: it has no predecessor to compare with, and on a repeat the last
  // stage's picture may still be in place.
  if (stage == 0 || kindChanged(sheet) || kindChanged(basicPan)) {
    _tweenPic->setVisible(false);
    if (isSheetOrBasicPan(stage))
      showSheet();
    else
      showCell();
  }
}

void TweenAnimation::onStageFinished() {
  ++_tweenStage;
  if (_tweenStage >= 0 && static_cast<std::size_t>(_tweenStage) < _symbolFx->size())
    usePictureOf(static_cast<std::size_t>(_tweenStage));
}

void TweenAnimation::onChainFinished() {
  // From -1 the shared step brings the counter to 0, so the next repeat begins with the first
  // stage's picture.
  _tweenStage = -1;
  onStageFinished();
}

void TweenAnimation::stopTween() {
  if (_symbolTween) {
    if (_symbolTween->isRunning()) {
      _symbolTween->reset();
      _symbolTween->stop();
    }
    _symbolTween->removeListenersOf(this);
    _symbolTween->dispose();
    _symbolTween.reset();
  }
  if (!_tweenPic) return;
  if (_hasMedia) Utility::setClipSize(*_tweenPic, _clipNominal, 0, 0, _scalingNominalSize);
  if (_tweenPic->parent() == this) removeChild(_tweenPic);
  if (_ownCell) _ownCell->dispose();
  _ownCell.reset();
  _tweenPic.reset();
}

void TweenAnimation::dispose() {
  stopTween();
  _symbolInfo.reset();
  _symbolFx.reset();
  _symbolStrip.reset();
}

}  // namespace vt
