#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace vt::media {

class Canvas;

// How the frames of a generated clip move.
enum class Motion {
  ChasingLights,  // bulbs lighting one after another up a column
  CoinShower,     // coins falling across the screen
  StarSpin,       // a star turning and pulsing
  LevelUp,        // a panel under turning rays; the game shows its first frame
  CoinSpin,       // a coin turning about its upright axis
  PinBob,         // a map pin bobbing at its point
  Sparkle,        // sparkles flaring and fading
};

// One row of the clip table.
struct ClipRow {
  const char* game;
  const char* name;
  int frameWidth;
  int frameHeight;
  int frameCount;
  double frameRate;
  int columns;
  Motion motion;
  std::uint32_t colour;
  const char* why;
};

std::span<const ClipRow> clipRows();
const ClipRow& findClip(const std::string& game, const std::string& name);

// The file name of a clip's frame sheet, beside its descriptor.
inline std::string clipSheetName(const std::string& game, const std::string& name) {
  return game + "-" + name + ".frames.png";
}

// Writes the clip's frame sheet "<game>-<name>.frames.png" and its descriptor `descriptor`.
void writeClip(const ClipRow& row, const std::filesystem::path& descriptor);
// Draws frame `frame` of the clip into the cell at (x, y).
void drawClipFrame(Canvas& c, const ClipRow& row, int frame, double x, double y);

}  // namespace vt::media
