#pragma once
#include <memory>

#include "platform/sound/SoundMixer.h"

namespace vt {

// The sound backend for a host, installed: SDL_mixer on the audio device when `speakers` is asked
// for and a device opens; otherwise the silent mixer, on which sounds still decode and keep time.
// A wanted device that cannot be opened is reported once in the log.
std::unique_ptr<SoundMixer> openSoundMixer(bool speakers);

}  // namespace vt
