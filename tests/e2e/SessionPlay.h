#pragma once
#include <array>
#include <string>
#include <vector>

#include "GameSession.h"

namespace vt {

class AdvPickMaths;
class DisplayObject;

// Steps of play shared by the whole-game tests and the screen tours: where the player touches the
// screens, the reel stops that show chosen symbols, and waits for the game to get somewhere. A
// wait that runs out throws std::runtime_error naming what the game did not reach.
namespace play {

// Where the player touches the screens (stage coordinates, the middle of each control).
inline constexpr Point SPIN{758, 535}, MAP_HELP{70, 520}, GAMBLE{900, 100}, MAX_BET{540, 473}, FREE_BONUS{227, 536};
inline constexpr Point MORE_HELP{72, 520}, NEXT_PAGE{870, 524};
// The 'ZUV OVOD URO' bonus's Turbo button, which plays the picks by itself.
inline constexpr Point TURBO{910, 515};
// The four characters of 'ZUV OVOD URO' and the four cards of 'DOUBLE OR NOTHING'.
inline constexpr std::array<Point, 4> FIGURES{{{114, 360}, {262, 360}, {667, 370}, {801, 370}}};
inline constexpr std::array<Point, 4> CARDS{{{138, 276}, {366, 275}, {594, 274}, {825, 271}}};

// Reel symbols of this machine.
inline constexpr int WILD = 0, JACKPOT = 1, SEVEN = 2, BELL = 4, CLOVER = 7, BONUS = 8, SCATTER = 9;
inline constexpr int ANY = -1;
inline constexpr int NORMAL_STRIPS = 0, FREE_SPIN_STRIPS = 1;

void require(bool reached, const std::string& what);

// The stops at which reel r shows `symbols[r]` in `row` (ANY: whatever is there) and none of the
// symbols that would start something else (bonus, scatter, jackpot) anywhere in view, unless asked
// for on that reel.
std::vector<int> stopsShowing(std::array<int, 5> symbols, int row = 1, int strips = NORMAL_STRIPS);
// A spin that wins nothing.
const std::vector<int>& losingStops();

bool showsJourneyMap(const DisplayObject& object);
// The object that shows the catalogue's picture `name` of `game` now (drawn at all), or null.
const DisplayObject* shownPicture(GameSession& s, const std::string& game, const std::string& name);
// Whether the slot screen shows its idle banner "3 SCATTERS WIN FREE SPINS" over the game's banner.
bool showsScatterBanner(GameSession& s);
// Plays on until the slot screen has come and settled.
void startGame(GameSession& s);
bool slotIdle(GameSession& s);
void waitForSlotIdle(GameSession& s, Millis limit = 60000);
// Presses SPIN with the stops of the coming spin set.
void spin(GameSession& s, const std::vector<int>& stops);
void waitForGame(GameSession& s, const std::string& game, Millis limit);
// From the slot screen through the hub and the story to the help page or the win-lines page
// named (its game name), leaving it there, settled.
void openHelpPage(GameSession& s, const std::string& page);
// The maths of the pick game on screen, or null.
AdvPickMaths* pickMaths(GameSession& s);
// The reports of the slot screen to the game flow logged so far: one for each spin, paid or free.
std::size_t slotReports(const GameSession& s);

}  // namespace play
}  // namespace vt
