/*
 * Drives a GameSession as a player would, with clicks and chosen reel stops, and reads the outcome
 * from its display objects, its current game and its log. The stops are worked out from the game's
 * own strips and pay table, so they are not fixed numbers. Each wait goes through require, which
 * turns a state not reached within its limit into a std::runtime_error naming it. A round is a
 * call of spin, which returns once the slot has left its idle state, followed by waitForSlotIdle,
 * which returns once it is idle again.
 */
#include "SessionPlay.h"

#include <stdexcept>

#include "app/flow/LiveAppMaths.h"
#include "app/game/GameBase.h"
#include "assets/AssetEmbbeded.h"
#include "journey/JourneyMap.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "machine/MainSlotsPayTable.h"
#include "slots/ParSheet.h"
#include "slots/ReelCells.h"
#include "shell/VantrelloMain.h"
#include "superpick/AdvPickMaths.h"

namespace vt::play {

namespace {

// Whether the three rows at a stop show none of the symbols that start something (bonus, scatter,
// jackpot), but for the symbol asked for in its row.
bool quietWindow(const std::vector<int>& strip, int stop, int askedRow = -1, int asked = ANY) {
  const int length = static_cast<int>(strip.size());
  for (int row = 0; row < 3; ++row) {
    // The strip is a ring, so a window near its end runs on from the start: with 30 cells, stop 29
    // shows cells 29, 0 and 1.
    const int shown = strip[static_cast<std::size_t>((stop + row) % length)];
    // The asked symbol is let through in its own row only; a second one in another row still
    // spoils the window.
    if ((shown == BONUS || shown == SCATTER || shown == JACKPOT) && !(row == askedRow && shown == asked)) return false;
  }
  return true;
}

}  // namespace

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
    // Takes the lowest stop that fits. ANY skips the test for a symbol but not the one for a quiet
    // window, so a reel without a wish still starts nothing.
    for (int stop = 0; stop < length && found < 0; ++stop) {
      if (symbols[reel] != ANY && at(stop, row) != symbols[reel]) continue;
      if (quietWindow(strip, stop, row, symbols[reel])) found = stop;
    }
    require(found >= 0, "a stop of reel " + std::to_string(reel + 1) + " showing symbol " +
                            std::to_string(symbols[reel]) + " alone");
    stops.push_back(found);
  }
  return stops;
}

// The search runs once, on the first call; later calls answer the same vector.
const std::vector<int>& losingStops() {
  // Stops of quiet windows (no bonus, scatter or jackpot symbol in view) on which no pay line of
  // the table pays, tried reel by reel from the first that does.
  static const std::vector<int> stops = [] {
    const auto table = PayTable::create<MainSlotsPayTable>();
    const auto& reels = MainSlotsPayTable::stripLayouts().at(NORMAL_STRIPS);
    const auto symbolAt = [&](const std::vector<int>& at, const ReelAndRow& cell) {
      const auto& strip = reels[static_cast<std::size_t>(cell.reel)];
      return strip[static_cast<std::size_t>((at[static_cast<std::size_t>(cell.reel)] + cell.row) %
                                            static_cast<int>(strip.size()))];
    };
    const auto paysNothing = [&](const std::vector<int>& at) {
      for (unsigned line = 0; line < static_cast<unsigned>(table->MaxLines()); ++line) {
        std::vector<int> symbols;
        for (const ReelAndRow& cell : table->line2Positions(line)) symbols.push_back(symbolAt(at, cell));
        bool jackpot = false;
        // A jackpot is reported through the flag, so a line counts as paying when either the pay
        // or the flag says so.
        if (ParSheet::linePay(*table, symbols, jackpot) > 0 || jackpot) return false;
      }
      return true;
    };
    std::vector<int> at = stopsShowing({ANY, ANY, ANY, ANY, ANY}, 1);
    // Each reel is turned with the others held, for at most as many tries as it has cells; once
    // nothing pays, the remaining reels stay where they are.
    for (std::size_t reel = 0; reel < at.size(); ++reel) {
      const int length = static_cast<int>(reels[reel].size());
      for (int tries = 0; tries < length && !paysNothing(at); ++tries) {
        // Steps on to the next quiet stop. The loop ends because the reel began on a quiet one,
        // which a full turn reaches again at the latest.
        do at[reel] = (at[reel] + 1) % length;
        while (!quietWindow(reels[reel], at[reel]));
      }
    }
    require(paysNothing(at), "stops that pay nothing on any line");
    return at;
  }();
  return stops;
}

const DisplayObject* shownPicture(GameSession& s, const std::string& game, const std::string& name) {
  // The screen's copy of the picture is known by its pixels along its middle row.
  const auto asset = s.main()->assets()->getBitmap(game, name);
  if (!asset || !asset->bitmapData()) return nullptr;
  const BitmapData& pixels = *asset->bitmapData();
  const auto same = [&](const BitmapData& other) {
    // Equal sizes come first, so that the coordinates below lie inside both bitmaps.
    if (other.width() != pixels.width() || other.height() != pixels.height()) return false;
    // Every eighth pixel is compared: a picture 20 wide is sampled at x 0, 8 and 16.
    for (int x = 0; x < pixels.width(); x += 8)
      if (other.getPixel32(x, pixels.height() / 2) != pixels.getPixel32(x, pixels.height() / 2)) return false;
    return true;
  };
  const auto shown = s.shownObjects([&](const DisplayObject& object) {
    const auto* picture = dynamic_cast<const Bitmap*>(&object);
    return picture && picture->bitmapData() && same(*picture->bitmapData());
  });
  return shown.empty() ? nullptr : shown.front();
}

bool showsScatterBanner(GameSession& s) { return shownPicture(s, "MainSlots", "Foreground1") != nullptr; }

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

// The first test keeps a missing current game from matching a missing slot game, which would then
// be dereferenced.
bool slotIdle(GameSession& s) { return s.currentGame() && s.currentGame() == s.slotGame() && s.slotGame()->isIdle(); }

void waitForSlotIdle(GameSession& s, Millis limit) {
  require(s.runUntil([&] { return slotIdle(s); }, limit), "the end of the round");
}

void spin(GameSession& s, const std::vector<int>& stops) {
  s.setNextStops(stops);
  s.click(SPIN.x, SPIN.y);
  // Without this wait, a waitForSlotIdle right after the click could see the idle state from
  // before the spin and return at once.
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
    // The name is taken before the click, as the page change is recognised by a name that differs
    // from it.
    const std::string before = s.currentGameName();
    s.click(NEXT_PAGE.x, NEXT_PAGE.y);
    require(s.runUntil([&] { return s.currentGameName() != before && s.currentGame(); }, 5000), "the next help page");
  }
  require(s.currentGameName() == page, "the page " + page);
  s.runFor(1500);
}

// Null when the session has no main object or the current maths are of another kind, so callers
// can poll it.
AdvPickMaths* pickMaths(GameSession& s) {
  return s.main() ? dynamic_cast<AdvPickMaths*>(s.main()->appMaths()->maths().get()) : nullptr;
}

std::size_t slotReports(const GameSession& s) {
  std::size_t n = 0;
  // A line adds one at most, so the count before and after a spin tells whether its report has
  // come.
  for (const std::string& line : s.logLines()) n += line.find("---- MainSlots Game Finished with") != std::string::npos;
  return n;
}

}  // namespace vt::play
