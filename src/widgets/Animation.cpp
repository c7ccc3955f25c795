/*
 * Shows one cell of a sheet at a time: play registers advance with the scheduler, and advance
 * counts display frames until the next cell is due, then moves the strip's scroll rectangle to it.
 */
#include "widgets/Animation.h"

#include "platform/core/Log.h"

namespace vt {

Animation::Animation(std::shared_ptr<BitmapData> frames, Rectangle frameSize, int delay, int numFrames)
    : _strip(std::make_shared<Bitmap>(std::move(frames))),
      _frameSize(frameSize),
      _framesWide(frameSize.width > 0 ? static_cast<int>(_strip->bitmapData()->width() / frameSize.width) : 0),
      _numFrames(numFrames),
      _delay(delay) {
  if (_framesWide <= 0) {
    log("Animation frame sheet is narrower than one " + std::to_string(static_cast<int>(frameSize.width)) +
        " pixel cell; showing its top-left cell only");
  }
  _strip->setScrollRect(frameSize);
  addChild(_strip);
}

// The listener captures this, so it must be removed before the object goes.
Animation::~Animation() { _scheduler.removeFrameListener(_frameListener); }

void Animation::play() {
  if (_frameListener) return;
  _scheduler = SchedulerRef::current();
  _frameListener = _scheduler->addFrameListener([this] { advance(); });
}

void Animation::advance() {
  if (++_lastUpdate < _delay) return;
  _lastUpdate = 0;
  if (++_currentFrame >= _numFrames) {
    // Raised before the index returns to 0, so a listener does not yet read currentFrame as 0.
    Event looping(ANIMATION_LOOPING);
    dispatchEvent(looping);
    _currentFrame = 0;
  }
  if (_framesWide <= 0) return;
  Rectangle view = _frameSize;
  // With 4 cells per row, frame 6 lies in column 2 of row 1, both counted from 0.
  view.x = static_cast<int>((_currentFrame % _framesWide) * _frameSize.width);
  view.y = static_cast<int>((_currentFrame / _framesWide) * _frameSize.height);
  _strip->setScrollRect(view);
}

}  // namespace vt
