#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vt {

// The prize of one position: a multiplier of the starting bonus and, when the bonus pays in free
// spins, a number of free plays.
struct PickPrize {
  std::int32_t multiplier = 0;
  std::int32_t freeplays = 0;
};

// The configuration of a pick-three game; a variant hands its own record to PickMaths. The
// defaults are this class's: four items, three picks, nothing shuffled.
struct PickThreeRules {
  static inline const std::string WIN = "WIN";
  static inline const std::string FREE_SPINS = "FREE_SPINS";
  static inline const std::string END_ON_NUM_PICKS = "END_ON_NUM_PICKS";
  static inline const std::string END_ON_WIN = "END_ON_WIN";
  static inline const std::string END_ON_LOSE = "END_ON_LOSE";

  std::string bonusType = WIN;
  std::vector<PickPrize> baseResultsTable = defaultResults();
  std::vector<bool> baseWinTable = defaultWins();
  std::int32_t numItems = 4;
  std::int32_t selections = 3;
  // Shuffle the positions (prizes and wins together, or only the wins when paid by count).
  bool isRandom = false;
  // Prizes multiply the multiplier instead of adding to it.
  bool isMultiply = false;
  // The k-th winning pick is paid row k (counting from 1) instead of its own position's row.
  bool isNumberWins = false;
  std::string endType = END_ON_NUM_PICKS;
  // Under END_ON_LOSE: losing picks before the first win do not end the game.
  bool playerMustWin = false;

  static const std::vector<PickPrize>& defaultResults();
  static const std::vector<bool>& defaultWins();
};

}  // namespace vt
