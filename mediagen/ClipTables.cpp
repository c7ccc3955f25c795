// The clip table: frame size, count and rate of every generated clip, and why.
#include <stdexcept>
#include <string_view>

#include "Clip.h"

namespace vt::media {
namespace {

using M = Motion;

// Foreground14's 20 frames at 10 a second last 2000 ms and fill two rows of 10 columns, a 1470x880
// sheet. The column count must not be 0, since writeClip divides by it.
constexpr ClipRow ROWS[] = {
    {"MainSlots", "Foreground14", 147, 440, 20, 10, 10, M::ChasingLights, 0xFFD24A,
     "147x440 at (-21,31), over the level meter; stepped first to last frame over 2000 ms on any win: "
     "bulbs round the meter, none beyond the stage's left edge"},
    {"MainSlots", "Foreground35", 844, 560, 8, 12, 4, M::CoinShower, 0xD4A017,
     "plays by itself over the screen from (58,-33) on a huge win"},
    {"MainSlots", "Foreground42", 330, 330, 12, 12, 6, M::StarSpin, 0x4AF0FF,
     "plays by itself at (316,86) on five of a kind"},
    {"MainSlots", "Foreground50", 960, 440, 4, 8, 2, M::LevelUp, 0x7A3FC8,
     "at (0,0) holding a value window with text 550x230 at (200,180) and the level number 70x70 at (440,85): "
     "the panel frames both, the title above the number"},
    {"SupportGame", "BW_Coin", 60, 60, 12, 12, 12, M::CoinSpin, 0xD4A017, "a turning coin; decoded, unused"},
    {"SupportGame", "arrowClip", 40, 60, 12, 12, 12, M::PinBob, 0xE0262B,
     "the pin over the current city, anchored at its bottom centre"},
    {"SupportGame", "particles", 60, 60, 12, 12, 12, M::Sparkle, 0xFFF2B0, "sparkles at the current city"},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const ClipRow> clipRows() { return ROWS; }

// Scans for a row whose game and name both match exactly; the reference points into the static
// table, so callers may keep it.
const ClipRow& findClip(const std::string& game, const std::string& name) {
  for (const ClipRow& row : ROWS)
    if (row.game == game && row.name == name) return row;
  // paintClipFrame passes a picture's caption as the clip name, so a caption that matches no row
  // ends here.
  throw std::runtime_error("no clip recipe for " + game + "-" + name);
}

}  // namespace vt::media
