/*
 * Hands out sound channels from a fixed table of slots and passes their start, gain and stop on to
 * the backend hooks. A slot is busy while its pointer is set: play() fills the first empty one and
 * release() empties it again. Volume and mute changes are pushed to the busy slots at once.
 */
#include "platform/sound/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace vt {

SoundMixer* SoundMixer::_current = nullptr;

double clampVolume(double volume) {
  // std::clamp would let a NaN through, since every comparison with it is false.
  if (std::isnan(volume)) return 0.0;
  return std::clamp(volume, 0.0, 1.0);
}

// A negative count gives an empty table, on which play() returns null.
SoundMixer::SoundMixer(int channelCount) : _slots(static_cast<std::size_t>(std::max(channelCount, 0))) {
  install();
}

SoundMixer::~SoundMixer() {
  // The backend is already gone: channels end without touching it.
  for (auto& channel : _slots) {
    if (channel) channel->detach();
  }
  _slots.clear();
  *_self = nullptr;
  // The cell in _previous reads null if that mixer ended first: install A, then B, destroy A, and
  // the end of B leaves none installed.
  if (_current == this) _current = _previous ? *_previous : nullptr;
}

void SoundMixer::install() {
  // Without this, a repeated install() would make the mixer its own _previous and lose the one
  // before it.
  if (_current == this) return;
  _previous = _current ? _current->_self : nullptr;
  _current = this;
}

std::shared_ptr<SoundChannel> SoundMixer::play(const Sound& sound, Millis startMs, int loops, double volume) {
  auto free = std::find(_slots.begin(), _slots.end(), nullptr);
  if (free == _slots.end()) return nullptr;
  const int slot = static_cast<int>(free - _slots.begin());
  auto channel = std::make_shared<SoundChannel>(*this, slot, sound, startMs, loops, clampVolume(volume));
  *free = channel;
  channel->start();
  startOutput(slot, sound, channel->_startMs, channel->_passes, channel->_forever, channel->outputGain());
  return channel;
}

void SoundMixer::setVolume(double volume) {
  _volume = clampVolume(volume);
  applyGains();
}

void SoundMixer::setMuted(bool muted) {
  _muted = muted;
  applyGains();
}

int SoundMixer::busyChannels() const {
  return static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](const auto& c) { return c != nullptr; }));
}

void SoundMixer::stopAll() {
  for (auto& channel : _slots) {
    // The copied pointer keeps the channel alive through stop(), even once release() has emptied
    // its slot.
    if (auto held = channel) held->stop();
  }
}

void SoundMixer::release(int slot, bool stopped) {
  if (stopped) stopOutput(slot);
  _slots[static_cast<std::size_t>(slot)].reset();
}

void SoundMixer::applyGains() {
  for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
    if (_slots[slot]) setOutputGain(static_cast<int>(slot), _slots[slot]->outputGain());
  }
}

}  // namespace vt
