#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/paths/FileRead.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundMixer.h"

namespace vt {

namespace {

std::shared_ptr<Sound> refuse(const std::string& sourceName, const std::string& reason) {
  log("Sound \"" + sourceName + "\" cannot be loaded: " + reason);
  return nullptr;
}

std::shared_ptr<Sound> fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return nullptr;
}

// A length in whole seconds, rounded up so that a sound over the limit never reads as the limit.
std::string seconds(double value) { return std::to_string(static_cast<long long>(std::ceil(value))) + " seconds"; }

std::string tooLong(double lengthSeconds, const char* how) {
  return std::string(how) + seconds(lengthSeconds) + ", longer than the " + seconds(Sound::MAX_LENGTH_MS / 1000.0) +
         " the game plays";
}

// The length in seconds that the sound's header gives, read by the audio library's streaming
// decoder without decoding the samples; below 0 when it cannot tell. The source is left at its start.
double declaredSeconds(SDL_RWops& source) {
  Mix_Music* music = Mix_LoadMUS_RW(&source, 0);
  const double length = music ? Mix_MusicDuration(music) : -1;
  if (music) Mix_FreeMusic(music);
  SDL_RWseek(&source, 0, RW_SEEK_SET);
  return length;
}

}  // namespace

SoundData::SoundData(Mix_Chunk* chunk, Millis lengthMs) : _chunk(chunk), _lengthMs(lengthMs) {}

SoundData::~SoundData() {
  if (_chunk) Mix_FreeChunk(_chunk);
}

std::shared_ptr<Sound> Sound::fromFile(const std::filesystem::path& path) {
  std::string error;
  auto sound = decodeFile(path, error);
  return sound ? sound : refuse(path.string(), error);
}

std::shared_ptr<Sound> Sound::fromBytes(std::span<const std::byte> bytes, const std::string& sourceName) {
  std::string error;
  auto sound = decodeBytes(bytes, error);
  return sound ? sound : refuse(sourceName, error);
}

std::shared_ptr<Sound> Sound::decodeFile(const std::filesystem::path& path, std::string& error) {
  const FileRead file = readFileWithin(path, MAX_FILE_BYTES);
  if (!file) return fail(error, "the file " + file.why());
  return decodeBytes(std::as_bytes(std::span(file.bytes)), error);
}

std::shared_ptr<Sound> Sound::decodeBytes(std::span<const std::byte> bytes, std::string& error) {
  if (bytes.empty()) return fail(error, "it is empty");
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail(error, "it is too large");
  if (!AudioDevice::openForDecoding()) return fail(error, AudioDevice::lastError());
  // The source stays the game's and is closed here on every path: the audio library does not close
  // one it was told to on all of its failure paths. It reads the bytes only inside the calls; the
  // decoding copies the samples into the chunk.
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!source) return fail(error, SDL_GetError());
  if (const double declared = declaredSeconds(*source); declared * 1000 > MAX_LENGTH_MS)
    return fail(error, tooLong(declared, "it lasts "));
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source.get(), 0);
  if (!chunk) return fail(error, std::string("not a WAV, OGG Vorbis or MP3 sound (") + Mix_GetError() + ")");
  auto data = std::make_shared<SoundData>(chunk, AudioDevice::lengthOf(*chunk));
  // A header may say less than the samples hold; a second of slack covers the resampling's rounding.
  if (data->lengthMs() > MAX_LENGTH_MS + 1000) return fail(error, tooLong(data->lengthMs() / 1000.0, "it decodes to "));
  return std::make_shared<Sound>(std::move(data));
}

std::shared_ptr<Sound> Sound::ofLength(Millis lengthMs) {
  return std::make_shared<Sound>(std::make_shared<SoundData>(nullptr, std::max<Millis>(lengthMs, 0)));
}

std::shared_ptr<SoundChannel> Sound::play(Millis startMs, int loops, double volume) const {
  SoundMixer* mixer = SoundMixer::installed();
  if (!mixer) {
    static bool told = false;
    if (!std::exchange(told, true)) log("No sound mixer is installed: sounds are not played");
    return nullptr;
  }
  return mixer->play(*this, startMs, loops, volume);
}

}  // namespace vt
