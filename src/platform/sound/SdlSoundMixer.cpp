/*
 * Mirrors each table channel onto the SDL_mixer channel of the same number, with _outputs holding
 * on to the memory that channel reads. Starting, stopping and destruction all go through clear,
 * which leaves a slot halted and empty.
 */
#include "platform/sound/SdlSoundMixer.h"

#include <SDL_mixer.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/sound/AudioDevice.h"

namespace vt {

namespace {

int mixVolume(double gain) { return static_cast<int>(std::lround(clampVolume(gain) * MIX_MAX_VOLUME)); }

}  // namespace

SdlSoundMixer::SdlSoundMixer(int channelCount)
    : SoundMixer(channelCount), _outputs(static_cast<std::size_t>(this->channelCount())) {
  Mix_AllocateChannels(this->channelCount());
}

SdlSoundMixer::~SdlSoundMixer() {
  for (int slot = 0; slot < channelCount(); ++slot) clear(slot);
}

int SdlSoundMixer::outputVolume(int slot) { return Mix_Volume(slot, -1); }

bool SdlSoundMixer::outputPlaying(int slot) { return Mix_Playing(slot) != 0; }

void SdlSoundMixer::startOutput(int slot, const Sound& sound, Millis startMs, int passes, bool forever,
                                double gain) {
  clear(slot);
  Mix_Chunk* chunk = sound.data()->chunk();
  if (!chunk || !AudioDevice::isOpen()) return;  // a placeholder without samples plays silently
  Output& output = _outputs[static_cast<std::size_t>(slot)];
  output.data = sound.data();
  const std::size_t offset = AudioDevice::byteOffsetAt(startMs);
  if (offset > 0) {
    if (offset >= chunk->alen) return;
    // The view points into the samples without copying them: a start at 500 ms is frame 22050,
    // byte 88200. Repeats loop over the view, so they too begin at startMs.
    output.view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - static_cast<Uint32>(offset));
    chunk = output.view;
    if (!chunk) return;
  }
  Mix_Volume(slot, mixVolume(gain));
  // SDL_mixer counts the repeats after the first play: 3 passes become 2, and -1 repeats
  // endlessly.
  if (Mix_PlayChannel(slot, chunk, forever ? -1 : passes - 1) < 0) {
    log(std::string("A sound cannot be played: ") + Mix_GetError());
  }
}

void SdlSoundMixer::setOutputGain(int slot, double gain) {
  if (AudioDevice::isOpen()) Mix_Volume(slot, mixVolume(gain));
}

void SdlSoundMixer::stopOutput(int slot) { clear(slot); }

void SdlSoundMixer::clear(int slot) {
  Output& output = _outputs[static_cast<std::size_t>(slot)];
  // Halting comes first, as the channel may still be reading the view; the reset at the end then
  // drops what may be the last reference to the samples.
  if (AudioDevice::isOpen()) Mix_HaltChannel(slot);
  if (output.view) Mix_FreeChunk(output.view);
  output = Output{};
}

}  // namespace vt
