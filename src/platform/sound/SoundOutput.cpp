/*
 * Tries the speakers first and otherwise returns the silent mixer, after opening audio for
 * decoding alone; a failure of that step is only logged, so a mixer still comes back.
 */
#include "platform/sound/SoundOutput.h"

#include "platform/core/Log.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SdlSoundMixer.h"
#include "platform/sound/SilentSoundMixer.h"

namespace vt {

std::unique_ptr<SoundMixer> openSoundMixer(bool speakers) {
  if (speakers) {
    if (AudioDevice::openOutput()) return std::make_unique<SdlSoundMixer>();
    log("Sound is off: " + AudioDevice::lastError());
  }
  if (!AudioDevice::openForDecoding()) log("Sounds cannot be decoded: " + AudioDevice::lastError());
  return std::make_unique<SilentSoundMixer>();
}

}  // namespace vt
