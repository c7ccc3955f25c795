#include "SessionPlay.h"

#include <stdexcept>

#include "app/flow/LiveAppMaths.h"
#include "app/game/GameBase.h"
#include "journey/JourneyMap.h"
#include "machine/MainSlotsPayTable.h"
#include "shell/VantrelloMain.h"
#include "superpick/AdvPickMaths.h"

namespace vt::play {

void require(bool reached, const std::string& what) {
  if (!reached) throw std::runtime_error("the game did not reach " + what);
}

std::vector<int> stopsShowing(std::array<int, 5> symbols, int row, int strips) {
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

const std::vector<int>& losingStops() {
  static const std::vector<int> stops = stopsShowing({SEVEN, BELL, CLOVER, ANY, ANY}, 1);
  return stops;
}

bool showsJourneyMap(const DisplayObject& object) {
  if (dynamic_cast<const JourneyMap*>(&object)) return true;
  for (const auto& child : object.displayedChildren())
    if (showsJourneyMap(*child)) return true;
  return false;
}

void startGame(GameSession& s) {
  require(s.runUntil([&] { return s.started(); }, 15000), "the slot screen");
  s.runFor(1500);
}

bool slotIdle(GameSession& s) { return s.currentGame() && s.currentGame() == s.slotGame() && s.slotGame()->isIdle(); }

void waitForSlotIdle(GameSession& s, Millis limit) {
  require(s.runUntil([&] { return slotIdle(s); }, limit), "the end of the round");
}

void spin(GameSession& s, const std::vector<int>& stops) {
  s.setNextStops(stops);
  s.click(SPIN.x, SPIN.y);
  require(s.runUntil([&] { return !slotIdle(s); }, 2000), "a spin");
}

void waitForGame(GameSession& s, const std::string& game, Millis limit) {
  require(s.runUntil([&] { return s.currentGameName() == game && s.currentGame(); }, limit), "the game " + game);
}

void openHelpPage(GameSession& s, const std::string& page) {
  s.click(MAP_HELP.x, MAP_HELP.y);
  waitForGame(s, "SubSimpleScreen13", 5000);
  s.runFor(1500);
  s.click(MORE_HELP.x, MORE_HELP.y);
  waitForGame(s, "SubSimpleScreen15", 5000);
  for (int step = 0; step < 8 && s.currentGameName() != page; ++step) {
    s.runFor(1500);
    const std::string before = s.currentGameName();
    s.click(NEXT_PAGE.x, NEXT_PAGE.y);
    require(s.runUntil([&] { return s.currentGameName() != before && s.currentGame(); }, 5000), "the next help page");
  }
  require(s.currentGameName() == page, "the page " + page);
  s.runFor(1500);
}

AdvPickMaths* pickMaths(GameSession& s) {
  return s.main() ? dynamic_cast<AdvPickMaths*>(s.main()->appMaths()->maths().get()) : nullptr;
}


}  // namespace vt::play
