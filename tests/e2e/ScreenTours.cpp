#include "ScreenTours.h"

#include <array>
#include <stdexcept>

#include "app/flow/LiveAppMaths.h"
#include "app/game/GameBase.h"
#include "app/log/Loging.h"
#include "journey/JourneyMap.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "machine/MainSlotsPayTable.h"
#include "shell/VantrelloMain.h"
#include "superpick/AdvPickMaths.h"

namespace vt {

namespace {

// Where the player touches the screens (stage coordinates, the middle of each control).
constexpr Point SPIN{758, 535}, MAP_HELP{70, 520}, GAMBLE{900, 100}, MAX_BET{540, 473}, FREE_BONUS{227, 536};
constexpr Point MORE_HELP{72, 520}, NEXT_PAGE{870, 524};
// The four characters of 'ZUV OVOD URO' and the four cards of 'DOUBLE OR NOTHING'.
constexpr std::array<Point, 4> FIGURES{{{114, 360}, {262, 360}, {667, 370}, {801, 370}}};
constexpr std::array<Point, 4> CARDS{{{138, 276}, {366, 275}, {594, 274}, {825, 271}}};

// Reel symbols of this machine.
constexpr int WILD = 0, JACKPOT = 1, SEVEN = 2, BELL = 4, CLOVER = 7, BONUS = 8, SCATTER = 9;
constexpr int ANY = -1;
constexpr int NORMAL_STRIPS = 0, FREE_SPIN_STRIPS = 1;

void require(bool reached, const std::string& what) {
  if (!reached) throw std::runtime_error("the game did not reach " + what);
}

// The stops at which reel r shows `symbols[r]` in `row` (ANY: whatever is there) and none of the
// symbols that would start something else (bonus, scatter, jackpot) anywhere in view, unless asked
// for on that reel.
std::vector<int> stopsShowing(std::array<int, 5> symbols, int row = 1, int strips = NORMAL_STRIPS) {
  const auto& reels = MainSlotsPayTable::stripLayouts().at(static_cast<std::size_t>(strips));
  std::vector<int> stops;
  for (std::size_t reel = 0; reel < symbols.size(); ++reel) {
    const auto& strip = reels[reel];
    const int length = static_cast<int>(strip.size());
    const auto at = [&](int stop, int r) { return strip[static_cast<std::size_t>((stop + r) % length)]; };
    int found = -1;
    for (int stop = 0; stop < length && found < 0; ++stop) {
      if (symbols[reel] != ANY && at(stop, row) != symbols[reel]) continue;
      bool quiet = true;
      for (int r = 0; r < 3; ++r) {
        const int shown = at(stop, r);
        if ((shown == BONUS || shown == SCATTER || shown == JACKPOT) && !(r == row && shown == symbols[reel]))
          quiet = false;
      }
      if (quiet) found = stop;
    }
    require(found >= 0, "a stop of reel " + std::to_string(reel + 1) + " showing symbol " +
                            std::to_string(symbols[reel]) + " alone");
    stops.push_back(found);
  }
  return stops;
}

const std::vector<int> LOSING = stopsShowing({SEVEN, BELL, CLOVER, ANY, ANY}, 1);

bool showsJourneyMap(const DisplayObject& object) {
  if (dynamic_cast<const JourneyMap*>(&object)) return true;
  for (const auto& child : object.displayedChildren())
    if (showsJourneyMap(*child)) return true;
  return false;
}

// Plays on until the slot screen has come and settled.
void startGame(GameSession& s) {
  require(s.runUntil([&] { return s.main() && s.main()->gameStarted(); }, 15000), "the slot screen");
  s.runFor(1500);
}

bool slotIdle(GameSession& s) { return s.currentGame() && s.currentGame() == s.slotGame() && s.slotGame()->isIdle(); }

void waitForSlotIdle(GameSession& s, Millis limit = 60000) {
  require(s.runUntil([&] { return slotIdle(s); }, limit), "the end of the round");
}

// Plays on until `reached` holds, lets the screen settle for `settle` ms and visits the state.
void visitWhen(GameSession& s, const StateVisit& at, const std::string& state, const std::function<bool()>& reached,
               Millis settle, Millis limit = 20000) {
  require(s.runUntil(reached, limit), "the state " + state);
  s.runFor(settle);
  at(state);
}

// The same, once a shown text holds `part`.
void visitWhenShown(GameSession& s, const StateVisit& at, const std::string& state, const std::string& part,
                    Millis settle) {
  visitWhen(s, at, state, [&] { return s.showsText(part); }, settle);
}

// Plays on for `ms` and visits the state.
void visitAfter(GameSession& s, const StateVisit& at, const std::string& state, Millis ms) {
  s.runFor(ms);
  at(state);
}

// Presses SPIN with the stops of the coming spin set.
void spin(GameSession& s, const std::vector<int>& stops) {
  s.setNextStops(stops);
  s.click(SPIN.x, SPIN.y);
  require(s.runUntil([&] { return !slotIdle(s); }, 2000), "a spin");
}

// A spin with these stops, the state `ms` after its start, and the end of its round.
void spinAndVisit(GameSession& s, const StateVisit& at, const std::string& state, const std::vector<int>& stops,
                  Millis ms) {
  spin(s, stops);
  visitAfter(s, at, state, ms);
  waitForSlotIdle(s);
}

void waitForGame(GameSession& s, const std::string& game, Millis limit) {
  require(s.runUntil([&] { return s.currentGameName() == game && s.currentGame(); }, limit), "the game " + game);
}

AdvPickMaths* pickMaths(GameSession& s) {
  return s.main() ? dynamic_cast<AdvPickMaths*>(s.main()->appMaths()->maths().get()) : nullptr;
}

// The first card or figure whose value is a win (or a loss).
std::size_t itemWith(GameSession& s, bool winning) {
  auto* maths = pickMaths(s);
  require(maths != nullptr, "a pick game's maths");
  for (std::size_t i = 0; i < CARDS.size(); ++i)
    if ((maths->itemValue(static_cast<std::int32_t>(i), false) > 0) == winning) return i;
  throw std::runtime_error(std::string("no card that ") + (winning ? "wins" : "loses"));
}

void slotTour(GameSession& s, const StateVisit& at) {
  s.runTo(3000);
  at("splash");
  startGame(s);
  at("slot-idle");
  spin(s, LOSING);
  visitAfter(s, at, "slot-spinning", 600);
  waitForSlotIdle(s);
  spin(s, stopsShowing({CLOVER, CLOVER, CLOVER, ANY, ANY}, 1));
  require(s.runUntil([&] { return s.showsText("LINE"); }, 8000), "a line win shown");
  at("win-line");
  visitAfter(s, at, "win-line-later", 1500);
  waitForSlotIdle(s);
  at("win-counted");
  spinAndVisit(s, at, "huge-win", stopsShowing({SEVEN, SEVEN, SEVEN, SEVEN, SEVEN}, 1), 5000);
  spinAndVisit(s, at, "five-of-a-kind", stopsShowing({CLOVER, CLOVER, CLOVER, CLOVER, CLOVER}, 1), 4000);
  spinAndVisit(s, at, "big-win", stopsShowing({WILD, SEVEN, SEVEN, CLOVER, ANY}, 1), 4000);
}

void levelTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  spin(s, stopsShowing({SEVEN, SEVEN, SEVEN, SEVEN, ANY}, 1));
  visitWhenShown(s, at, "level-up", "CONGRATULATIONS", 1500);
  visitWhen(s, at, "journey-map", [&] { return !s.showsText("CONGRATULATIONS"); }, 2500);
  require(s.runUntil([&] { return slotIdle(s) && !showsJourneyMap(s.host().stage()); }, 20000), "the slot screen after the map");
  s.runFor(1000);
  s.click(MAX_BET.x, MAX_BET.y);
  visitAfter(s, at, "slot-max-bet", 500);
  spinAndVisit(s, at, "jackpot-win", stopsShowing({JACKPOT, JACKPOT, JACKPOT, JACKPOT, JACKPOT}, 1), 4000);
}

void freeSpinsTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  spin(s, stopsShowing({SCATTER, SCATTER, SCATTER, ANY, ANY}, 1));
  // The free spins play themselves: the second one wins, the others lose.
  const auto freeLosing = stopsShowing({SEVEN, BELL, CLOVER, ANY, ANY}, 1, FREE_SPIN_STRIPS);
  const auto freeWinning = stopsShowing({SEVEN, SEVEN, SEVEN, ANY, ANY}, 1, FREE_SPIN_STRIPS);
  for (int spin = 0; spin < 10; ++spin) s.setNextStops(spin == 1 ? freeWinning : freeLosing);
  visitWhenShown(s, at, "free-spins-intro", "FREE SPINS", 500);
  visitWhenShown(s, at, "free-spins-waiting", "9 FREE SPINS LEFT", 500);
  visitWhenShown(s, at, "free-spins-series", "8 FREE SPINS LEFT", 2500);
  visitWhen(s, at, "free-spins-end", [&] { return !s.slotGame()->inFreeGame(); }, 1500, 120000);
  waitForSlotIdle(s);
  at("free-spins-over");
}

void freeCoinsTour(GameSession& s, const StateVisit& at, Millis& wallClock) {
  startGame(s);
  wallClock += 5 * 3600 * 1000;
  spin(s, LOSING);
  waitForSlotIdle(s);
  visitAfter(s, at, "free-coins-offered", 1500);
  s.click(FREE_BONUS.x, FREE_BONUS.y);
  visitAfter(s, at, "free-coins", 1500);
}

void pickTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  spin(s, stopsShowing({BONUS, BONUS, BONUS, ANY, ANY}, 1));
  visitAfter(s, at, "pick-notice", 6000);
  waitForGame(s, "SubAdvancedPick2", 20000);
  visitAfter(s, at, "pick-intro", 1500);
  s.runFor(5000);
  s.click(FIGURES[0].x, FIGURES[0].y);
  visitAfter(s, at, "pick-first", 6000);
  s.click(FIGURES[1].x, FIGURES[1].y);
  s.runFor(6000);
  s.click(FIGURES[2].x, FIGURES[2].y);
  visitAfter(s, at, "pick-end", 6000);
  waitForSlotIdle(s);
  at("pick-back");
}

void gambleTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  s.click(GAMBLE.x, GAMBLE.y);
  spin(s, stopsShowing({SEVEN, SEVEN, SEVEN, ANY, ANY}, 1));
  waitForGame(s, "SubAdvancedPick3", 20000);
  visitAfter(s, at, "gamble-start", 7000);
  const Point win = CARDS[itemWith(s, true)];
  s.click(win.x, win.y);
  visitAfter(s, at, "gamble-win", 2500);
  s.runFor(2000);
  const Point lose = CARDS[itemWith(s, false)];
  s.click(lose.x, lose.y);
  visitAfter(s, at, "gamble-loss", 1200);
  visitAfter(s, at, "gamble-end", 2500);
  waitForSlotIdle(s);
}

void helpTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  s.click(MAP_HELP.x, MAP_HELP.y);
  waitForGame(s, "SubSimpleScreen13", 5000);
  visitAfter(s, at, "hub", 1500);
  s.click(MORE_HELP.x, MORE_HELP.y);
  waitForGame(s, "SubSimpleScreen15", 5000);
  visitAfter(s, at, "story", 1500);
  const char* pages[] = {"SubSimpleScreen4", "SubSimpleScreen5", "SubSimpleScreen6", "SubSimpleScreen7",
                         "SubSimpleScreen8", "SubSimpleScreen9", "SubSimpleScreen14"};
  const char* names[] = {"help-reels-screen", "help-pay-table", "help-free-spins", "help-zuv-ovod-uro",
                         "help-double-or-nothing", "help-jackpot", "win-lines"};
  for (std::size_t page = 0; page < std::size(pages); ++page) {
    s.click(NEXT_PAGE.x, NEXT_PAGE.y);
    waitForGame(s, pages[page], 5000);
    s.runFor(1500);
    at(names[page]);
  }
}

void fatalErrorTour(GameSession& s, const StateVisit& at) {
  startGame(s);
  try {
    Loging::fail("A picture of the game could not be read");
  } catch (const std::exception&) {
    // The failure's own throw, which the scheduler would catch at a callback.
  }
  visitAfter(s, at, "fatal-error", 1000);
}

GameSession::Options seeded(std::uint64_t seed, std::map<std::string, double> stored = {},
                            std::function<Millis()> wallClock = nullptr) {
  GameSession::Options options;
  options.seed = seed;
  options.stored = std::move(stored);
  options.wallClock = std::move(wallClock);
  return options;
}

}  // namespace

const std::vector<ScreenTour>& screenTours() {
  static const std::vector<ScreenTour> tours = [] {
    std::vector<ScreenTour> list;
    list.push_back({"slot",
                    {"splash", "slot-idle", "slot-spinning", "win-line", "win-line-later", "win-counted", "huge-win",
                     "five-of-a-kind", "big-win"},
                    [] { return seeded(11); },
                    slotTour});
    list.push_back({"level",
                    {"level-up", "journey-map", "slot-max-bet", "jackpot-win"},
                    [] { return seeded(12, {{"balance", 34950}}); },
                    levelTour});
    list.push_back({"freespins",
                    {"free-spins-intro", "free-spins-waiting", "free-spins-series", "free-spins-end",
                     "free-spins-over"},
                    [] { return seeded(13); },
                    freeSpinsTour});
    auto wallClock = std::make_shared<Millis>(1700000000000);
    list.push_back({"freecoins",
                    {"free-coins-offered", "free-coins"},
                    [wallClock] {
                      *wallClock = 1700000000000;
                      return seeded(14, {}, [wallClock] { return *wallClock; });
                    },
                    [wallClock](GameSession& s, const StateVisit& at) { freeCoinsTour(s, at, *wallClock); }});
    list.push_back({"pick",
                    {"pick-notice", "pick-intro", "pick-first", "pick-end", "pick-back"},
                    [] { return seeded(15); },
                    pickTour});
    list.push_back({"gamble",
                    {"gamble-start", "gamble-win", "gamble-loss", "gamble-end"},
                    [] { return seeded(16); },
                    gambleTour});
    list.push_back({"help",
                    {"hub", "story", "help-reels-screen", "help-pay-table", "help-free-spins", "help-zuv-ovod-uro",
                     "help-double-or-nothing", "help-jackpot", "win-lines"},
                    [] { return seeded(17); },
                    helpTour});
    list.push_back({"fatal", {"fatal-error"}, [] { return seeded(18); }, fatalErrorTour});
    return list;
  }();
  return tours;
}

std::vector<IntendedOverlap> intendedOverlaps(const std::string& state) {
  if (state == "journey-map") return {{"", "", "the journey map covers the whole slot screen while it shows"}};
  return {};
}

}  // namespace vt
