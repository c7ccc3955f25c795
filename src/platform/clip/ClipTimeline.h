#pragma once
#include <functional>

namespace vt {

// The playhead of an animated clip: frames numbered from 1, playing or stopped, moving at the
// clip's own frame rate while the game's frames go by at theirs. A playing clip loops: after the
// last frame comes the first.
class ClipTimeline {
 public:
  // Called with each frame the playhead enters while playing (a goto that plays included), after
  // currentFrame() has moved to it.
  std::function<void(int frame)> onEnterFrame;

  ClipTimeline(int totalFrames, double frameRate);

  int currentFrame() const { return _frame; }
  int totalFrames() const { return _total; }
  double frameRate() const { return _rate; }
  bool isPlaying() const { return _playing; }

  void play();
  void stop();
  // Frames outside 1..totalFrames are clamped to the nearest end.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);

  // One game frame passed at `gameRate` frames per second: steps the playhead by as many clip
  // frames as fell in it.
  void advance(double gameRate);

 private:
  int clamp(int frame) const;
  void enter(int frame);

  int _total;
  double _rate;
  int _frame = 1;
  bool _playing = false;
  double _phase = 0;  // clip-rate units gathered since the last step
};

}  // namespace vt
