#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/core/Clock.h"

struct Mix_Chunk;

namespace vt {

class SoundChannel;

// The decoded samples of one sound, in the mixer's fixed output format, shared by every Sound
// made from them and kept alive by the channels that play them.
class SoundData {
 public:
  // Takes ownership of `chunk` (may be null: a sound that only has a length).
  SoundData(Mix_Chunk* chunk, Millis lengthMs);
  ~SoundData();
  SoundData(const SoundData&) = delete;
  SoundData& operator=(const SoundData&) = delete;

  Mix_Chunk* chunk() const { return _chunk; }
  Millis lengthMs() const { return _lengthMs; }

 private:
  Mix_Chunk* _chunk;
  Millis _lengthMs;
};

// A decoded sound clip with its length in milliseconds. Copies share the decoded samples, so
// handing out a new Sound per request is cheap while each copy keeps its own identity.
class Sound {
 public:
  // The repeat count that means "play until stopped".
  static constexpr int LOOP_FOREVER = 2147483647;

  explicit Sound(std::shared_ptr<const SoundData> data) : _data(std::move(data)) {}

  // The longest sound the game decodes: five minutes, 53 MB of samples. Its longest built-in sound
  // is an eight-second music loop, and a bonus screen's loop of an art pack runs a minute or two.
  // A sound is refused by the length its header gives, before it is decoded; one whose header
  // says less than its samples hold is refused once decoded.
  static constexpr Millis MAX_LENGTH_MS = 5 * 60 * 1000;
  // The largest sound file read: five minutes of CD-quality WAV is 53 MB.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

  // Decodes an OGG Vorbis, WAV or MP3 file or buffer. On failure logs one line naming the source
  // and the reason, and returns null.
  static std::shared_ptr<Sound> fromFile(const std::filesystem::path& path);
  static std::shared_ptr<Sound> fromBytes(std::span<const std::byte> bytes,
                                          const std::string& sourceName = "sound bytes");
  // The same without the log line: null with the reason in `error`.
  static std::shared_ptr<Sound> decodeFile(const std::filesystem::path& path, std::string& error);
  static std::shared_ptr<Sound> decodeBytes(std::span<const std::byte> bytes, std::string& error);
  // A sound without samples that lasts `lengthMs`: plays silently everywhere (tests, placeholders).
  static std::shared_ptr<Sound> ofLength(Millis lengthMs);

  Millis lengthMs() const { return _data->lengthMs(); }
  const std::shared_ptr<const SoundData>& data() const { return _data; }

  // Starts the sound at `startMs` on a free channel of the installed mixer. `loops` is the number
  // of passes (0 and 1 both play once; LOOP_FOREVER until stopped); each pass restarts at
  // `startMs`. Returns null when no channel is free or no mixer is installed.
  std::shared_ptr<SoundChannel> play(Millis startMs = 0, int loops = 0, double volume = 1.0) const;

 private:
  std::shared_ptr<const SoundData> _data;
};

}  // namespace vt
