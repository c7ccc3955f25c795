#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/clip/ClipDescriptor.h"
#include "platform/clip/ClipTimeline.h"
#include "platform/core/SchedulerRef.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"

namespace vt {

class Sound;
class SoundChannel;

// What a clip is made of once its files are read: the descriptor, the frame sheet, one picture
// per named child (in the descriptor's order) and the sound, if it has one.
struct ClipParts {
  ClipDescriptor descriptor;
  BitmapDataPtr sheet;
  std::vector<BitmapDataPtr> childImages;
  std::shared_ptr<Sound> sound;
};

// An animated clip: it draws the frame sheet's cell of its current frame, with its named children
// placed and shown or hidden as that frame says. It runs at its own frame rate, stepped by the
// scheduler's frames, and loops while playing. Entering the last frame while playing raises
// "clipLastFrame"; entering the sound's frame while playing starts the sound at the clip's sound
// volume (again from its start if it still plays). The sound plays on when the clip stops, as a
// timeline's sounds do; muting is setSoundVolume(0), and dispose() ends it.
class Clip : public Container {
 public:
  static inline const std::string LAST_FRAME = "clipLastFrame";

  // `parts` must be consistent (ClipLoader checks them): the sheet holds every frame.
  explicit Clip(ClipParts parts);
  ~Clip() override;

  // What the clip is made of: a copy of the clip is made from them.
  const ClipParts& parts() const { return _parts; }
  int currentFrame() const { return _timeline.currentFrame(); }
  int totalFrames() const { return _timeline.totalFrames(); }
  double frameRate() const { return _timeline.frameRate(); }
  bool isPlaying() const { return _timeline.isPlaying(); }

  void play();
  void stop();
  // Frames outside 1..totalFrames go to the nearest end.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);

  // The volume of the clip's own sound, 0..1; reaches a sound that is playing.
  double soundVolume() const { return _soundVolume; }
  void setSoundVolume(double volume);

  // Stops the clip and its sound for good and lets go of the scheduler.
  void dispose();

  Rectangle contentBounds() const override;
  void drawContent(cairo_t* cr, double alpha) const override;

 private:
  void showFrame();
  void entered(int frame);
  void listenToFrames(bool on);
  void stopSound();

  ClipParts _parts;
  int _columns;
  ClipTimeline _timeline;
  std::vector<DisplayObjectPtr> _children;  // in the descriptor's order
  double _soundVolume = 1;
  std::shared_ptr<SoundChannel> _channel;
  SchedulerRef _scheduler;
  Scheduler::Handle _frameListener = 0;
  bool _disposed = false;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace vt
