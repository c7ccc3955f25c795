#pragma once
#include <memory>
#include <string>

#include "platform/core/SchedulerRef.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

namespace vt {

// Plays a frame sheet: the cells of an animation in a grid, read row by row from the top-left, shown
// one at a time through the picture's scroll rectangle, a new cell every `delay` display frames.
// Once played it advances for as long as it lives.
class Animation : public Container {
 public:
  static inline const std::string ANIMATION_LOOPING = "ANIMATION_LOOPING";

  // A sheet narrower than one cell has no whole cell per row: it is logged and the view stays on
  // the top-left cell.
  Animation(std::shared_ptr<BitmapData> frames, Rectangle frameSize, int delay, int numFrames);
  ~Animation() override;

  // Starts advancing on the display frames; a second call adds nothing.
  void play();

  int currentFrame() const { return _currentFrame; }

 private:
  void advance();

  std::shared_ptr<Bitmap> _strip;
  Rectangle _frameSize;
  int _framesWide;
  int _numFrames;
  int _delay;
  int _lastUpdate = 0;
  int _currentFrame = 0;
  SchedulerRef _scheduler;
  Scheduler::Handle _frameListener = 0;
};

}  // namespace vt
