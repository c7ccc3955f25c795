/*
 * Ties a timeline to the scheduler: while the clip plays, a frame listener advances the timeline,
 * which calls entered() to place the children, start the sound and raise the last-frame event.
 * Drawing is separate and reads only the current frame and the sheet. A _frameListener of 0 means
 * that no listener is registered.
 */
#include "platform/clip/Clip.h"

#include <cairo.h>

#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"

namespace vt {

// Without a column count in the descriptor, as many columns are used as whole frames fit across
// the sheet: 1000 pixels with frames of 300 give 3. The minimum of 1 keeps drawContent from
// dividing by zero. _parts must stay declared before _columns and _timeline, which read it here.
Clip::Clip(ClipParts parts)
    : _parts(std::move(parts)),
      _columns(_parts.descriptor.columns.value_or(
          std::max(1, _parts.sheet ? _parts.sheet->width() / _parts.descriptor.frameWidth : 1))),
      _timeline(_parts.descriptor.frameCount, _parts.descriptor.frameRate) {
  _timeline.onEnterFrame = [this](int frame) { entered(frame); };
  const auto& tracks = _parts.descriptor.children;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // A child without an image still gets a Bitmap, so _children and the tracks keep the same
    // indices.
    auto picture = std::make_shared<Bitmap>(i < _parts.childImages.size() ? _parts.childImages[i] : nullptr, true);
    picture->setName(tracks[i].name);
    _children.push_back(addChild(picture));
  }
  showFrame();
}

Clip::~Clip() { listenToFrames(false); }

void Clip::play() {
  if (_disposed) return;
  _timeline.play();
  listenToFrames(true);
}

void Clip::stop() {
  _timeline.stop();
  listenToFrames(false);
}

void Clip::gotoAndStop(int frame) {
  if (_disposed) return;
  stop();
  _timeline.gotoAndStop(frame);
  showFrame();
}

void Clip::gotoAndPlay(int frame) {
  if (_disposed) return;
  listenToFrames(true);
  _timeline.gotoAndPlay(frame);
}

void Clip::setSoundVolume(double volume) {
  // Kept even when nothing is playing, because entered() passes it to the next start.
  _soundVolume = clampVolume(volume);
  if (_channel) _channel->setVolume(_soundVolume);
}

void Clip::dispose() {
  stop();
  stopSound();
  _disposed = true;
  _timeline.onEnterFrame = nullptr;
}

void Clip::entered(int frame) {
  showFrame();
  if (_parts.sound && _parts.descriptor.sound && frame == _parts.descriptor.sound->frame) {
    stopSound();
    _channel = _parts.sound->play(0, 0, _soundVolume);
  }
  // Raised last, so handlers find the frame's children already placed and its sound started.
  if (frame == totalFrames()) {
    Event event(LAST_FRAME);
    dispatchEvent(event);
  }
}

void Clip::showFrame() {
  // Frames count from 1 and placements from 0; each track needs one placement per frame for this
  // lookup to stay in range.
  const int index = currentFrame() - 1;
  const auto& tracks = _parts.descriptor.children;
  for (std::size_t i = 0; i < _children.size(); ++i) {
    const ClipPlacement& place = tracks[i].frames[static_cast<std::size_t>(index)];
    _children[i]->setX(place.x);
    _children[i]->setY(place.y);
    _children[i]->setVisible(place.visible);
  }
  changed();
}

void Clip::listenToFrames(bool on) {
  // Repeated calls with the same state do nothing, so playing twice never adds a second listener.
  if (on == (_frameListener != 0)) return;
  if (!on) {
    _scheduler.removeFrameListener(_frameListener);
    _frameListener = 0;
    return;
  }
  _scheduler = SchedulerRef::installed();
  if (!_scheduler) return;
  // The lambda touches the clip only after lock() succeeds, and the locked pointer keeps it alive
  // through the advance even if a handler drops the last other reference. The clip must therefore
  // be owned by a shared_ptr, or it never advances.
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  _frameListener = _scheduler->addFrameListener([this, weak] {
    if (auto self = weak.lock()) {
      _timeline.advance(_scheduler->frameRate());
      if (!_timeline.isPlaying()) listenToFrames(false);
    }
  });
}

void Clip::stopSound() {
  // _channel is emptied before stop() runs, so the clip no longer refers to the channel being
  // stopped.
  if (auto channel = std::exchange(_channel, nullptr)) channel->stop();
}

Rectangle Clip::contentBounds() const {
  return {0, 0, double(_parts.descriptor.frameWidth), double(_parts.descriptor.frameHeight)};
}

void Clip::drawContent(cairo_t* cr, double alpha) const {
  if (!_parts.sheet || _parts.sheet->disposed()) return;
  const int index = currentFrame() - 1;
  const double w = _parts.descriptor.frameWidth, h = _parts.descriptor.frameHeight;
  // With 4 columns, frame 6 has index 5: column 1, row 1. The sheet is drawn shifted back by that
  // cell's offset, and the clip rectangle hides the neighbouring cells.
  const double cellX = (index % _columns) * w, cellY = (index / _columns) * h;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_set_source_surface(cr, _parts.sheet->surface(), -cellX, -cellY);
  if (alpha >= 1) {
    cairo_paint(cr);
  } else {
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
}

}  // namespace vt
