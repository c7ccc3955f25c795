#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "superpick/PickResultRow.h"
#include "superpick/PickTypes.h"
#include "superpick/Trails.h"

namespace vt {

// The configuration of a board bonus; a variant hands its own record to BoardGameMaths. The
// defaults are this board's: twelve squares on a trail that forks into two branches.
struct BoardRules {
  std::string winType = PickTypes::MaxWin;
  std::string playType = PickTypes::PickUntilStopSpin;
  std::int32_t numItems = 12;
  // A throw is 0 .. maxJumps - 1; the highest one is the losing throw.
  std::int32_t maxJumps = 6;
  std::int32_t internalMaxPicks = 2;
  std::int32_t minWins = 1;
  bool randomPicks = false;
  PickResultsTable resultsMap = defaultResultsMap();
  std::vector<TrailSetting> trailSettings = defaultTrails();
  // The prize multiplier of each square.
  std::vector<std::int32_t> prizeList = defaultPrizes();

  static const PickResultsTable& defaultResultsMap();
  static const std::vector<TrailSetting>& defaultTrails();
  static const std::vector<std::int32_t>& defaultPrizes();
};

}  // namespace vt
