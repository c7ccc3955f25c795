#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace vt {

// One registered sound: the sound object, its own volume level, the volume stream it plays on, an
// optional completion callback, and at most one tracked channel (the last one it started, until
// that channel ends, is stopped, or the sound is set up again). Made by MSoundControl::set_sound.
class MSound : public std::enable_shared_from_this<MSound> {
 public:
  using CompleteCallback = std::function<void(Event&)>;

  // A sound that loops until stopped.
  static constexpr int LOOP_FOREVER = Sound::LOOP_FOREVER;

  MSound(std::shared_ptr<Sound> sound, double volume_level, std::string stream);
  ~MSound();
  MSound(const MSound&) = delete;
  MSound& operator=(const MSound&) = delete;

  // New level and stream; clears the completion callback. A finite channel still playing is let go
  // (it plays on to its end, unheard), so quick repeated clicks overlap. A channel that loops
  // forever is stopped instead: once let go nothing could ever stop it.
  void setup(double volume_level, const std::string& stream);

  const std::shared_ptr<Sound>& sound() const { return _sound; }
  const std::string& stream() const { return _stream; }
  double volumeLevel() const { return _volume_level; }
  // Play position of the tracked channel in milliseconds; NaN when no channel is tracked.
  double position() const;
  // The tracked channel, or null.
  const std::shared_ptr<SoundChannel>& channel() const { return _channel; }

  // Starts the sound at `startTime` ms with `loops` repeats (0 = once) at the stream's volume
  // times the sound's level. A channel still tracked is stopped first (logged). Returns itself so
  // calls chain; with no free channel (or after dispose) nothing plays.
  MSound& play(double startTime = 0, int loops = 0);
  void stop();
  // A non-zero volume becomes the sound's level; the live channel takes `volume` at once (so 0
  // silences the current play and keeps the level for later plays).
  MSound& set_volume(double volume);
  void apply_stream_volume();
  void revert_volume();
  void reset_volume();
  void set_complete_callback(CompleteCallback callback) { _complete_callback = std::move(callback); }
  // Stops and releases the sound object; later plays are silent no-ops.
  void dispose();

 private:
  void track(std::shared_ptr<SoundChannel> channel);
  void untrack();
  void onChannelEnd(Event& event);
  void setChannelVolume(double volume);

  std::shared_ptr<Sound> _sound;
  std::string _stream;
  double _init_volume_level = 0;
  double _volume_level = 0;
  CompleteCallback _complete_callback;
  std::shared_ptr<SoundChannel> _channel;
  bool _channelLoopsForever = false;
};

}  // namespace vt
