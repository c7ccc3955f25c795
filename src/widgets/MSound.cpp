/*
 * Plays a sound at its stream's volume times its own level and follows the channel that play
 * started. Stopping and the natural end both pass through untrack, which removes the end listener,
 * drops the channel and clears the loop flag together. The object must be owned by a shared_ptr
 * for its end to be noticed, because the listener reaches it through a weak pointer.
 */
#include "widgets/MSound.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "widgets/MSoundControl.h"

namespace vt {

namespace {
const std::string END_TAG = "MSound.end";
}

MSound::MSound(std::shared_ptr<Sound> sound, double volume_level, std::string stream)
    : _sound(std::move(sound)) {
  setup(volume_level, stream);
}

MSound::~MSound() {
  // A destroyed sound stops listening; its channel plays on like any let-go channel, except a
  // forever loop, which nothing else could stop.
  if (_channel) {
    _channel->removeEventListener(SoundChannel::SOUND_COMPLETE, {this, END_TAG});
    if (_channelLoopsForever) _channel->stop();
  }
}

void MSound::setup(double volume_level, const std::string& stream) {
  _init_volume_level = volume_level;
  _volume_level = volume_level;
  _stream = stream;
  _complete_callback = nullptr;
  if (_channel && _channelLoopsForever) {
    stop();
  } else {
    untrack();
  }
}

double MSound::position() const {
  if (!_channel) return std::numeric_limits<double>::quiet_NaN();
  return static_cast<double>(_channel->position());
}

MSound& MSound::play(double startTime, int loops) {
  if (_channel) {
    log("MSound play invoked while already playing");
    stop();
  }
  if (!_sound) return *this;
  const double volume = MSoundControl::stream_volume(_stream) * _volume_level;
  // NaN, which position() returns when no channel is tracked, and infinities start at 0, since
  // converting them to a whole number is undefined.
  const Millis start = std::isfinite(startTime) ? static_cast<Millis>(startTime) : 0;
  if (auto channel = _sound->play(start, loops, volume)) {
    _channelLoopsForever = loops == LOOP_FOREVER;
    track(std::move(channel));
  }
  return *this;
}

void MSound::stop() {
  if (!_channel) return;
  // The local copy keeps the channel alive past untrack, which removes the end listener first so
  // that stopping cannot run the completion callback.
  auto channel = _channel;
  untrack();
  channel->stop();
}

MSound& MSound::set_volume(double volume) {
  if (volume != 0) _volume_level = volume;
  setChannelVolume(volume);
  return *this;
}

// With stream volume 0.5 and level 0.4 the channel gets 0.2; revert_volume gives it the bare 0.4.
void MSound::apply_stream_volume() { setChannelVolume(MSoundControl::stream_volume(_stream) * _volume_level); }

void MSound::revert_volume() { setChannelVolume(_volume_level); }

void MSound::reset_volume() {
  _volume_level = _init_volume_level;
  setChannelVolume(_volume_level);
}

void MSound::dispose() {
  stop();
  _sound.reset();
}

void MSound::track(std::shared_ptr<SoundChannel> channel) {
  _channel = std::move(channel);
  std::weak_ptr<MSound> weak = weak_from_this();
  _channel->addEventListener(
      SoundChannel::SOUND_COMPLETE,
      [weak](Event& event) {
        // Held for the call: the callback may drop the last other reference to this sound.
        if (auto self = weak.lock()) self->onChannelEnd(event);
      },
      {this, END_TAG});
}

void MSound::untrack() {
  if (!_channel) return;
  _channel->removeEventListener(SoundChannel::SOUND_COMPLETE, {this, END_TAG});
  _channel.reset();
  _channelLoopsForever = false;
}

void MSound::onChannelEnd(Event& event) {
  // Untracking comes first, so the callback can call play again without finding the ended channel
  // still tracked.
  untrack();
  // Calls a copy, since the callback may replace or clear the stored one while it runs.
  if (auto callback = _complete_callback) callback(event);
}

void MSound::setChannelVolume(double volume) {
  if (_channel) _channel->setVolume(volume);
}

}  // namespace vt
