#include "platform/sound/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/system/SdlLibrary.h"

namespace vt {

namespace {

constexpr const char* SILENT_DRIVER = "dummy";
constexpr int BUFFER_FRAMES = 1024;

bool gOpen = false;
bool gOutput = false;  // opened for output, not only for decoding
std::string gError;

bool fail(const std::string& what) {
  gError = what + ": " + SDL_GetError();
  return false;
}

// Opens SDL audio and the mixer on `driver`; null leaves the choice to SDL (and SDL_AUDIODRIVER).
bool openOnDriver(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool started = startSdlSubsystem(SDL_INIT_AUDIO);
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) return fail("no audio driver");
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  // No format changes allowed: SDL converts, so decoded samples always have the fixed format.
  if (Mix_OpenAudioDevice(AudioDevice::FREQUENCY, AUDIO_S16SYS, AudioDevice::CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
    fail("no audio device");
    Mix_Quit();
    stopSdlSubsystem(SDL_INIT_AUDIO);
    return false;
  }
  gOpen = true;
  return true;
}

}  // namespace

bool AudioDevice::openOutput() {
  if (gOutput) return true;
  close();
  gOutput = openOnDriver(nullptr);
  return gOutput;
}

bool AudioDevice::openForDecoding() { return gOpen || openOnDriver(SILENT_DRIVER); }

bool AudioDevice::isOpen() { return gOpen; }

bool AudioDevice::hasOutput() { return gOutput; }

void AudioDevice::close() {
  if (!gOpen) return;
  Mix_CloseAudio();
  Mix_Quit();
  gOpen = gOutput = false;
  stopSdlSubsystem(SDL_INIT_AUDIO);
}

const std::string& AudioDevice::lastError() { return gError; }

Millis AudioDevice::lengthOf(const Mix_Chunk& chunk) {
  const Millis frames = chunk.alen / BYTES_PER_FRAME;
  return (frames * 1000 + FREQUENCY / 2) / FREQUENCY;
}

std::size_t AudioDevice::byteOffsetAt(Millis ms) {
  if (ms <= 0) return 0;
  return static_cast<std::size_t>(ms * FREQUENCY / 1000) * BYTES_PER_FRAME;
}

}  // namespace vt
