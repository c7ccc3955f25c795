#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundMixer.h"

namespace vt {

namespace {

std::shared_ptr<Sound> refuse(const std::string& sourceName, const std::string& reason) {
  log("Sound \"" + sourceName + "\" cannot be loaded: " + reason);
  return nullptr;
}

}  // namespace

SoundData::SoundData(Mix_Chunk* chunk, Millis lengthMs) : _chunk(chunk), _lengthMs(lengthMs) {}

SoundData::~SoundData() {
  if (_chunk) Mix_FreeChunk(_chunk);
}

std::shared_ptr<Sound> Sound::fromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return refuse(path.string(), "the file cannot be opened");
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return refuse(path.string(), "the file cannot be read");
  return fromBytes(std::as_bytes(std::span(bytes)), path.string());
}

std::shared_ptr<Sound> Sound::fromBytes(std::span<const std::byte> bytes, const std::string& sourceName) {
  if (bytes.empty()) return refuse(sourceName, "it is empty");
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return refuse(sourceName, "it is too large");
  if (!AudioDevice::openForDecoding()) return refuse(sourceName, AudioDevice::lastError());
  // The source stays the game's and is closed here on every path: the audio library does not close
  // one it was told to on all of its failure paths. It reads the bytes only inside the call, which
  // copies the decoded samples into the chunk.
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!source) return refuse(sourceName, SDL_GetError());
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source.get(), 0);
  if (!chunk) return refuse(sourceName, std::string("not a WAV, OGG Vorbis or MP3 sound (") + Mix_GetError() + ")");
  return std::make_shared<Sound>(std::make_shared<SoundData>(chunk, AudioDevice::lengthOf(*chunk)));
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
