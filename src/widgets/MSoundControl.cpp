#include "widgets/MSoundControl.h"

#include <vector>

#include "platform/core/Log.h"

namespace vt {

std::unordered_map<const Sound*, MSoundControl::Entry> MSoundControl::_sounds;
std::map<std::string, double> MSoundControl::_streams;

MSoundControl::Entry* MSoundControl::find(const std::shared_ptr<Sound>& sound) {
  if (!sound) return nullptr;
  auto it = _sounds.find(sound.get());
  if (it == _sounds.end()) return nullptr;
  if (it->second.sound.lock() != sound) {
    // The registered object is gone and a new one took its address: a different sound.
    _sounds.erase(it);
    return nullptr;
  }
  return &it->second;
}

std::shared_ptr<MSound> MSoundControl::set_sound(const std::shared_ptr<Sound>& sound, double volume_level,
                                                 const std::string& stream) {
  if (!sound) {
    log("MSoundControl asked to set up a missing sound; it will play nothing");
    return std::make_shared<MSound>(nullptr, volume_level, stream);
  }
  std::shared_ptr<MSound> msound;
  if (Entry* entry = find(sound)) {
    msound = entry->msound;
    msound->setup(volume_level, stream);
  } else {
    forgetUnreachable();
    msound = std::make_shared<MSound>(sound, volume_level, stream);
    _sounds.emplace(sound.get(), Entry{sound, msound});
  }
  _streams.try_emplace(stream, 1.0);
  return msound;
}

std::shared_ptr<MSound> MSoundControl::get_sound(const std::shared_ptr<Sound>& sound) {
  Entry* entry = find(sound);
  return entry ? entry->msound : nullptr;
}

void MSoundControl::removeSound(const std::shared_ptr<Sound>& sound) {
  Entry* entry = find(sound);
  if (!entry) return;
  auto msound = entry->msound;
  _sounds.erase(sound.get());
  msound->dispose();
}

void MSoundControl::dispose() {
  auto sounds = std::move(_sounds);
  _sounds.clear();
  for (auto& [key, entry] : sounds) entry.msound->dispose();
  _streams.clear();
}

double MSoundControl::stream_volume(const std::string& stream) {
  auto it = _streams.find(stream);
  return it == _streams.end() ? 1.0 : it->second;
}

void MSoundControl::set_stream_volume(const std::string& stream, double volume_level) {
  _streams[stream] = volume_level;
  applyStreamVolumes();
}

void MSoundControl::set_all_streams_volume(double volume_level) {
  for (auto& [name, volume] : _streams) volume = volume_level;
  applyStreamVolumes();
}

std::size_t MSoundControl::size() { return _sounds.size(); }

void MSoundControl::applyStreamVolumes() {
  std::vector<std::shared_ptr<MSound>> sounds;
  for (auto& [key, entry] : _sounds) sounds.push_back(entry.msound);
  for (auto& msound : sounds) msound->apply_stream_volume();
}

// Callers that fetch a fresh sound object for every play would otherwise add an entry per play
// for the whole session. An entry is dropped once nothing can reach it again: it plays nothing,
// nobody else holds its MSound, and its sound object lives only inside that MSound.
void MSoundControl::forgetUnreachable() {
  std::erase_if(_sounds, [](const auto& item) {
    const Entry& entry = item.second;
    const long ownHold = entry.msound->sound() ? 1 : 0;
    return !entry.msound->channel() && entry.msound.use_count() == 1 && entry.sound.use_count() <= ownHold;
  });
}

}  // namespace vt
