#pragma once
#include <functional>
#include <string>
#include <vector>

#include "GameSession.h"
#include "LayoutCheck.h"

namespace vt {

// Called in each screen state a tour brings the game into, with the state's name.
using StateVisit = std::function<void(const std::string& state)>;

// One session of the real game played through a row of screen states, as a player would reach
// them: the spins are given their stops so that each win, bonus and level rise comes when wanted.
// A tour that cannot reach a state throws std::runtime_error naming it.
struct ScreenTour {
  std::string name;
  // The states it brings the game into, in order.
  std::vector<std::string> states;
  std::function<GameSession::Options()> options;
  std::function<void(GameSession&, const StateVisit&)> play;
};

// Every screen state of the game, over a few tours: the splash; the slot screen idle, spinning,
// in each phase of a win, a big and a huge win, five of a kind, a jackpot win, free spins from
// their start to their end, a level rise from its first moment and the rises to levels 10 and 20,
// the scatter banner while the machine waits, the free coins, the largest stakes and wins of the
// top level, a balance short of the total bet, five of a kind among free spins; the 'ZUV OVOD URO'
// (also played by Turbo) and 'DOUBLE OR NOTHING' bonus games; the hub (also at the levels whose city stands near its
// panels), the story, every help page, the win lines and the journey map; the fatal-error panel.
const std::vector<ScreenTour>& screenTours();


// The overlaps of texts that a state means to show, with the reason.
std::vector<IntendedOverlap> intendedOverlaps(const std::string& state);

}  // namespace vt
