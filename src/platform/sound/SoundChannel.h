#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/SchedulerRef.h"
#include "platform/sound/Sound.h"

namespace vt {

class SoundMixer;

// One playing sound. Its play position and end follow the scheduler's clock: the position is the
// place in the clip (it starts over at the start position with each pass), and "soundComplete" is
// raised once, when the last pass ends. A stopped channel raises nothing; position and volume
// keep their last values once the channel is over.
class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
 public:
  static inline const std::string SOUND_COMPLETE = "soundComplete";

  // Made by SoundMixer::play only.
  SoundChannel(SoundMixer& mixer, int slot, Sound sound, Millis startMs, int loops, double volume);
  ~SoundChannel() override;

  const Sound& sound() const { return _sound; }
  // The place in the clip in milliseconds.
  Millis position() const;
  bool playing() const { return _mixer != nullptr; }

  // The channel's own volume, 0..1.
  double volume() const { return _volume; }
  void setVolume(double volume);
  // What reaches the output: the channel's volume times the mixer's volume (0 when muted).
  double outputGain() const;

  // Ends the channel at once, without "soundComplete".
  void stop();

 private:
  friend class SoundMixer;
  // Arms the end notice on the current scheduler (not for endless sounds).
  void start();
  // The mixer is going away: end silently.
  void detach();
  void complete();
  Millis elapsed() const;

  SoundMixer* _mixer;
  int _slot;
  Sound _sound;
  Millis _startMs;
  Millis _passMs;
  int _passes;
  bool _forever;
  double _volume;
  SchedulerRef _scheduler;
  Scheduler::Handle _endTimer = 0;
  Millis _startedAt = 0;
  Millis _finalPosition = 0;
};

}  // namespace vt
