#pragma once
#include <map>

namespace vt {

// The slot limits and free-spin rules of one game level. A 0 means the machine's default.
struct GameLevelConfig {
  double maxStake = 0;   // largest stake per line, cents
  int maxLines = 0;      // most lines
  int wildMult = 0;      // multiplier of a line win whose run holds a wild
  int fsMult = 0;        // base multiplier of every free-spin win
  bool fsReTrig = false; // free spins can be won during free spins
  bool fsFixMult = false;
  int fsScatMult = 0;    // multiplier of the main scatter's pay in free spins
  int fsScatMRange = 0;  // when 2 or more, that multiplier is random from 1 to this value
  int wildHold = 0;      // spins a reel showing a wild is held in free spins
  int scatHold = 0;      // spins a reel showing the main scatter is held in free spins
};

// Rows keyed by game level.
using GameLevelConfigTable = std::map<int, GameLevelConfig>;

}  // namespace vt
