#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "superpick/PickResultRow.h"
#include "superpick/PickTypes.h"

namespace vt {

// The configuration of one kind of pick game. A rule set hands its own record to the engine's
// constructor, so its values (not the engine's defaults) are in force from construction on. The
// defaults are the engine's own.
struct AdvPickRules {
  // Under dual pick: the first multiplier item, where the win list is split.
  std::int32_t indexOf1stMultiplierType = 3;
  // Items the screen lays out.
  std::int32_t numItems = 7;
  // Picks alternate between a quantity item and a multiplier item.
  bool dualPickEnabled = false;
  std::string winType = PickTypes::MultiplyOrLose;
  std::string playType = PickTypes::PickUntilLose;
  PickResultsTable resultsMap = defaultResultMap();
  // Picks allowed under "PickForX".
  std::int32_t internalMaxPicks = 3;
  // Under "PickUntilLose": winning picks to exceed before a non-winning pick ends the game.
  std::int32_t minWins = 1;
  // Shuffle the win list for every new game.
  bool randomPicks = false;
  // The values the items hide; item i takes entry i of the (shuffled) list.
  std::vector<std::int32_t> winList = defaultWinTable();

  static const PickResultsTable& defaultResultMap();
  static const std::vector<std::int32_t>& defaultWinTable();
};

}  // namespace vt
