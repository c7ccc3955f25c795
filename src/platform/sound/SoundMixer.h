#pragma once
#include <memory>
#include <vector>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace vt {

// The sound output: a fixed table of channels, a global volume and a mute switch. One mixer is
// installed per process (hosts and test fixtures install theirs for its lifetime); sounds play
// on the installed one. Backends decide what the channels drive: the speakers or nothing.
class SoundMixer {
 public:
  static constexpr int DEFAULT_CHANNELS = 32;

  explicit SoundMixer(int channelCount = DEFAULT_CHANNELS);
  virtual ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // The installed mixer, or null.
  static SoundMixer* installed() { return _current; }
  // A new mixer installs itself; install() makes an older one the installed mixer again. The
  // installed mixer stays so until it is destroyed or another one is installed; when it is destroyed,
  // the mixer installed before it comes back if it still lives (mixers may end in any order), else
  // none is installed.
  void install();

  // Starts `sound` on a free channel; null when every channel is busy.
  std::shared_ptr<SoundChannel> play(const Sound& sound, Millis startMs, int loops, double volume);

  // Global volume, 0..1, applied on top of every channel's own volume.
  double volume() const { return _volume; }
  void setVolume(double volume);
  bool muted() const { return _muted; }
  void setMuted(bool muted);
  double gainFor(double channelVolume) const { return _muted ? 0.0 : channelVolume * _volume; }

  int channelCount() const { return static_cast<int>(_slots.size()); }
  int busyChannels() const;
  // Stops every channel, without completion notices.
  void stopAll();

 protected:
  // Backend hooks. `loops` is the number of passes (at least 1) unless `forever`.
  virtual void startOutput(int slot, const Sound& sound, Millis startMs, int passes, bool forever,
                           double gain) = 0;
  virtual void setOutputGain(int slot, double gain) = 0;
  // The channel was stopped before its end.
  virtual void stopOutput(int slot) = 0;

 private:
  friend class SoundChannel;
  void release(int slot, bool stopped);
  void applyGains();

  static SoundMixer* _current;
  // This mixer while it lives, null once destroyed; and that of the mixer installed before it, as
  // the scheduler keeps them (SchedulerRef), so that no mixer ever points at a freed one.
  std::shared_ptr<SoundMixer*> _self = std::make_shared<SoundMixer*>(this);
  std::shared_ptr<SoundMixer* const> _previous;
  std::vector<std::shared_ptr<SoundChannel>> _slots;
  double _volume = 1.0;
  bool _muted = false;
};

// Clamps a volume to 0..1 (not-a-number counts as 0).
double clampVolume(double volume);

}  // namespace vt
