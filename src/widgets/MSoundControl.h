#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/sound/Sound.h"
#include "widgets/MSound.h"

namespace vt {

// The registry every sound of the game plays through: one MSound per sound object (by identity)
// and a table of named volume streams. A sound starts at its stream's volume times its own level.
class MSoundControl {
 public:
  MSoundControl() = delete;

  static inline const std::string DEFAULT_STREAM = "effects";

  // The sound's MSound, set up again (level, stream) when it is registered already, else made and
  // registered. The stream is created at volume 1 when new. No sound (a missing asset) gives an
  // unregistered MSound that plays nothing.
  static std::shared_ptr<MSound> set_sound(const std::shared_ptr<Sound>& sound, double volume_level = 0.25,
                                           const std::string& stream = DEFAULT_STREAM);
  static std::shared_ptr<MSound> get_sound(const std::shared_ptr<Sound>& sound);
  // Disposes and unregisters each given sound; unregistered ones are skipped.
  template <class... More>
  static void removeSounds(const std::shared_ptr<Sound>& sound, const More&... more) {
    removeSound(sound);
    (removeSound(more), ...);
  }
  // Disposes every registered sound and forgets every stream.
  static void dispose();

  // A stream that does not exist plays at volume 1.
  static double stream_volume(const std::string& stream);
  static void set_stream_volume(const std::string& stream, double volume_level);
  static void set_all_streams_volume(double volume_level);

  // Registered sounds (the registry forgets idle sounds nobody can reach any more).
  static std::size_t size();

 private:
  struct Entry {
    std::weak_ptr<Sound> sound;  // tells a live object from a new one at a reused address
    std::shared_ptr<MSound> msound;
  };
  static void removeSound(const std::shared_ptr<Sound>& sound);
  static void applyStreamVolumes();
  static void forgetUnreachable();
  static Entry* find(const std::shared_ptr<Sound>& sound);

  static std::unordered_map<const Sound*, Entry> _sounds;
  static std::map<std::string, double> _streams;
};

}  // namespace vt
