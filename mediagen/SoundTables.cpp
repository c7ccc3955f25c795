// The sound table: every generated sound's voice and length, and why.
#include "Sound.h"

#include "NamePattern.h"

#include <stdexcept>
#include <string_view>

namespace vt::media {
namespace {

using V = Voice;

// Order decides here: findSound takes the first row that fits, so numbered names must stand above
// the starred pattern that would also cover them, and a game's own rows above the "*" rows. In
// MainSlots, ForeSound18 gets its Fanfare, ForeSound19 falls to the Chime of "ForeSound*", and in
// another game both get the Sting near the end. A MainSlots name without a row there, such as
// BackgroundMusic, still reaches the "*" rows.
constexpr SoundRow ROWS[] = {
    {"MainSlots", "SpinSound*", V::SpinLoop, 3000, 180, "loops while the reels spin, stopped at landing"},
    {"MainSlots", "LastSpinSound", V::Anticipation, 2000, 220, "loops while the last reel waits for a scatter"},
    {"MainSlots", "ReelStopSound", V::Thud, 160, 90, "plays as each reel settles"},
    {"MainSlots", "ButtonSound", V::Click, 70, 1200, "button press"},
    {"MainSlots", "WinSound", V::Chime, 800, 660, "a line win"},
    {"MainSlots", "CashSound", V::Coins, 1200, 2000, "credits counting up"},
    {"MainSlots", "ForeSound5", V::Sting, 500, 520, "anticipation sting of a scatter cell"},
    {"MainSlots", "ForeSound6", V::Sting, 500, 600, "sting of a bonus cell"},
    {"MainSlots", "ForeSound7", V::Sting, 500, 700, "sting of a jackpot cell"},
    {"MainSlots", "ForeSound18", V::Fanfare, 2500, 392, "bonus triggered"},
    {"MainSlots", "ForeSound22", V::Coins, 1500, 1800, "big win coins"},
    {"MainSlots", "ForeSound26", V::Fanfare, 2000, 440, "free coin bonus"},
    {"MainSlots", "ForeSound30", V::Fanfare, 4000, 349, "huge win"},
    {"MainSlots", "ForeSound40", V::Fanfare, 3000, 415, "five of a kind"},
    {"MainSlots", "ForeSound50", V::Fanfare, 3000, 523, "level up"},
    {"MainSlots", "ForeSound*", V::Chime, 1200, 494, "effect-slot accents"},
    {"MainSlots", "SymbolSound*", V::Chime, 600, 440, "a symbol's win animation; pitch by symbol"},
    {"*", "BackgroundMusic", V::Music, 8000, 220, "loops through the bonus screen"},
    {"*", "BonusWinSound", V::Fanfare, 2500, 440, "the bonus's final win"},
    {"*", "WinSound", V::Chime, 800, 660, "a winning pick"},
    {"*", "LoseSound", V::Lose, 800, 330, "a losing pick"},
    {"*", "BackSound*", V::Sting, 1000, 392, "backdrop effect accents"},
    {"*", "ForeSound*", V::Sting, 800, 587, "foreground effect accents"},
    {"*", "ClickSound", V::Click, 70, 1000, "help page button press"},
    {"*", "ScreenSound", V::Music, 6000, 262, "the help hub's page tune"},
};


}  // namespace

// The span views the constant table itself, so it stays valid for the whole run.
std::span<const SoundRow> soundRows() { return ROWS; }

const SoundRow& findSound(const std::string& game, const std::string& name) {
  // Wrapping the game in a string_view compares text, where == between two C strings would compare
  // addresses.
  for (const SoundRow& row : ROWS)
    if ((std::string_view(row.game) == "*" || row.game == game) && matchesPattern(row.pattern, name)) return row;
  // A name no row covers is an error, not a silent gap.
  throw std::runtime_error("no sound recipe for " + game + "-" + name);
}

}  // namespace vt::media
