#include "machine/MainSlotsMaths.h"

namespace vt {
namespace {

// Every row shares: no wild or free-spin multiplier, a fixed free-spin multiplier, no scatter
// multiplier and no holds.
GameLevelConfig row(double maxStake, int maxLines, bool fsReTrig) {
  GameLevelConfig config;
  config.maxStake = maxStake;
  config.maxLines = maxLines;
  config.fsReTrig = fsReTrig;
  config.fsFixMult = true;
  return config;
}

}  // namespace

const GameLevelConfigTable& MainSlotsMaths::gameLevelConfigs() const {
  static const GameLevelConfigTable table = {
      {0, row(100, 9, true)},        {1, row(100, 9, true)},         {2, row(200, 9, true)},
      {3, row(300, 9, true)},        {4, row(400, 9, true)},         {5, row(500, 12, true)},
      {6, row(1000, 12, true)},      {7, row(3000, 12, true)},       {8, row(5000, 12, true)},
      {9, row(10000, 12, true)},     {10, row(20000, 12, false)},    {11, row(50000, 12, false)},
      {12, row(100000, 15, false)},  {13, row(200000, 15, false)},   {14, row(500000, 15, false)},
      {15, row(2000000, 15, false)}, {16, row(3000000, 18, false)},  {17, row(5000000, 18, false)},
      {18, row(10000000, 18, false)}, {19, row(20000000, 18, false)}, {20, row(100000000, 18, false)},
  };
  return table;
}

const std::vector<double>& MainSlotsMaths::stakeLadder() {
  static const std::vector<double> ladder = {
      10,      20,      30,      40,      50,      100,     200,     300,     400,     500,     1000,    2000,
      3000,    4000,    5000,    10000,   20000,   30000,   40000,   50000,   100000,  200000,  300000,  400000,
      500000,  1000000, 2000000, 3000000, 4000000, 5000000, 6000000, 7000000, 8000000, 9000000, 10000000,
  };
  return ladder;
}

}  // namespace vt
