/*
 * Turns game frames into clip frames. Advance gathers clip-rate units in _phase and enters one
 * frame for every gameRate's worth; starting from a stop or jumping with gotoAndPlay clears what
 * was gathered.
 */
#include "platform/clip/ClipTimeline.h"

#include <algorithm>

namespace vt {

ClipTimeline::ClipTimeline(int totalFrames, double frameRate) : _total(std::max(totalFrames, 1)), _rate(frameRate) {}

int ClipTimeline::clamp(int frame) const { return std::clamp(frame, 1, _total); }

void ClipTimeline::play() {
  if (!_playing) _phase = 0;
  _playing = true;
}

void ClipTimeline::stop() { _playing = false; }

void ClipTimeline::gotoAndStop(int frame) {
  _playing = false;
  _frame = clamp(frame);
}

void ClipTimeline::gotoAndPlay(int frame) {
  _playing = true;
  _phase = 0;
  enter(clamp(frame));
}

void ClipTimeline::advance(double gameRate) {
  if (!_playing || gameRate <= 0 || _rate <= 0) return;
  // Whole units of the two rates, so that 24 fps on 30 fps steps exactly 4 times in 5 frames.
  _phase += _rate;
  // At 24 on 30, _phase ends successive calls at 24, 18, 12, 6 and 0. _playing is tested again
  // because onEnterFrame may stop the clip between steps.
  while (_playing && _phase >= gameRate) {
    _phase -= gameRate;
    enter(_frame == _total ? 1 : _frame + 1);
  }
}

void ClipTimeline::enter(int frame) {
  _frame = frame;
  if (onEnterFrame) onEnterFrame(frame);
}

}  // namespace vt
