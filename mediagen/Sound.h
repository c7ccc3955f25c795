#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace vt::media {

// How a generated sound is synthesized.
enum class Voice {
  SpinLoop,      // a whirring loop with reel ticks
  Anticipation,  // a rising, loopable tension tone
  Thud,          // a reel landing
  Click,         // a button press
  Chime,         // a short bright arpeggio
  Coins,         // coins falling
  Fanfare,       // a triumphant chord run
  Sting,         // a short effect accent
  Music,         // a looping tune
  Lose,          // a falling tone
};

// One row of the sound table: which sounds it covers and how they sound.
struct SoundRow {
  const char* game;     // a game key or "*"
  const char* pattern;  // a sound name, or a prefix ending in '*'
  Voice voice;
  int lengthMs;
  double pitchHz;
  const char* why;
};

std::span<const SoundRow> soundRows();
const SoundRow& findSound(const std::string& game, const std::string& name);

inline constexpr int SAMPLE_RATE = 22050;

// The samples (-1..1) of a row; `variant` shifts the pitch so that numbered sounds differ.
std::vector<float> synthesize(const SoundRow& row, int variant);
// Writes mono samples as an MP3 file; throws std::runtime_error naming the file on failure.
void writeMp3(const std::filesystem::path& path, const std::vector<float>& samples);

}  // namespace vt::media
