#pragma once
#include <cstddef>
#include <string>

#include "platform/core/Clock.h"

struct Mix_Chunk;

namespace vt {

// SDL's audio device with SDL_mixer on it, in one fixed format for the whole process, so that
// samples decoded once play on whichever device is open. Decoding needs an open mixer: without a
// sound card the mixer runs on SDL's silent "dummy" driver.
class AudioDevice {
 public:
  static constexpr int FREQUENCY = 44100;
  static constexpr int CHANNELS = 2;
  static constexpr int BYTES_PER_FRAME = 2 * CHANNELS;  // signed 16-bit samples

  AudioDevice() = delete;

  // Opens the device that SDL picks (the SDL_AUDIODRIVER setting may name one; "dummy" is a device
  // that plays to nowhere). Returns false when there is none; lastError() says why.
  static bool openOutput();
  // Makes sure sounds can be decoded, opening the silent driver when no device is open.
  static bool openForDecoding();
  static bool isOpen();
  // Opened by openOutput (not only for decoding).
  static bool hasOutput();
  // Closes the device and the mixer; the process entry does it once the run is over, and SDL, with
  // nothing else of it running, shuts down (see SdlLibrary).
  static void close();
  static const std::string& lastError();

  // Length of decoded samples, and the byte offset of a time in them.
  static Millis lengthOf(const Mix_Chunk& chunk);
  static std::size_t byteOffsetAt(Millis ms);
};

}  // namespace vt
