#include "platform/sound/SoundChannel.h"

#include <algorithm>
#include <utility>

#include "platform/sound/SoundMixer.h"

namespace vt {

SoundChannel::SoundChannel(SoundMixer& mixer, int slot, Sound sound, Millis startMs, int loops, double volume)
    : _mixer(&mixer),
      _slot(slot),
      _sound(std::move(sound)),
      _startMs(std::clamp<Millis>(startMs, 0, _sound.lengthMs())),
      _passMs(_sound.lengthMs() - _startMs),
      _passes(std::max(loops, 1)),
      _forever(loops == Sound::LOOP_FOREVER),
      _volume(volume),
      _finalPosition(_startMs) {}

SoundChannel::~SoundChannel() {
  // Only the mixer's table and the armed end notice refer to a live channel, so a channel being
  // destroyed has already ended; the end notice holds a weak reference.
}

void SoundChannel::start() {
  _scheduler = SchedulerRef::installed();
  if (!_scheduler) return;  // no clock: the channel plays until stopped, at position 0
  _startedAt = _scheduler->now();
  if (_forever) return;
  // An empty pass (started at or past the end) still ends on a later tick, never inside play().
  std::weak_ptr<SoundChannel> weak = shared_from_this();
  _endTimer = _scheduler->schedule(_passMs * _passes, [weak] {
    if (auto channel = weak.lock()) channel->complete();
  });
}

Millis SoundChannel::elapsed() const { return _scheduler ? _scheduler->now() - _startedAt : 0; }

Millis SoundChannel::position() const {
  if (!playing()) return _finalPosition;
  if (_passMs <= 0) return _startMs;
  const Millis into = elapsed();
  if (!_forever && into >= _passMs * _passes) return _startMs + _passMs;
  return _startMs + into % _passMs;
}

void SoundChannel::setVolume(double volume) {
  _volume = clampVolume(volume);
  if (_mixer) _mixer->setOutputGain(_slot, outputGain());
}

double SoundChannel::outputGain() const { return _mixer ? _mixer->gainFor(_volume) : 0.0; }

void SoundChannel::stop() {
  if (!_mixer) return;
  _finalPosition = position();
  _scheduler.cancel(_endTimer);
  _endTimer = 0;
  auto keep = shared_from_this();  // the mixer's table may hold the last reference
  std::exchange(_mixer, nullptr)->release(_slot, true);
}

void SoundChannel::detach() {
  _finalPosition = position();
  _mixer = nullptr;
  _scheduler.cancel(_endTimer);
  _endTimer = 0;
}

void SoundChannel::complete() {
  _endTimer = 0;
  if (!_mixer) return;
  _finalPosition = _startMs + _passMs;
  auto keep = shared_from_this();  // listeners may drop the last reference while they run
  std::exchange(_mixer, nullptr)->release(_slot, false);
  Event event(SOUND_COMPLETE);
  dispatchEvent(event);
}

}  // namespace vt
