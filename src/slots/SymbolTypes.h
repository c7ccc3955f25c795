#pragma once
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace vt {

// An optional symbol id: NaN means none.
using OptionalSymbol = double;
inline constexpr OptionalSymbol NO_SYMBOL = std::numeric_limits<double>::quiet_NaN();
inline bool hasSymbol(OptionalSymbol symbol) { return !std::isnan(symbol); }

// The bonus identities a symbol can carry.
enum BonusSymbolId : int {
  MAIN_SCATTER = 0,
  BONUS_SYMBOL = 1,
  BONUS_A = 2,
  BONUS_B = 3,
  BONUS_C = 4,
  JACKPOT_SYMBOL = 5,
};

// What one symbol is.
struct SymbolType {
  bool wild = false;
  bool canHide = false;
  bool mainScatter = false;
  OptionalSymbol bonusID = NO_SYMBOL;
  bool collectable = false;
  bool scatterMode = false;
  bool sticky = false;
  bool jackpot = false;
  bool isFxSym = false;
  OptionalSymbol dualModeSym = NO_SYMBOL;
  OptionalSymbol freeSpinSym = NO_SYMBOL;

  bool hasBonusId() const { return hasSymbol(bonusID); }
  int bonusId() const { return static_cast<int>(bonusID); }
  // Counted on the screen (scatter mode), or on lines and screen alike (dual mode).
  bool countsOnScreen() const { return scatterMode || hasSymbol(dualModeSym); }
};

// The multiplier of a symbol by count 1 to 5; a count without an entry pays 0.
struct SymbolPays {
  static constexpr int MAX_COUNT = 5;
  std::array<int, MAX_COUNT> multipliers{};
  std::array<bool, MAX_COUNT> present{};

  SymbolPays() = default;
  // All five counts given.
  SymbolPays(std::array<int, MAX_COUNT> byCount) : multipliers(byCount) { present.fill(true); }

  bool hasEntry(int count) const { return count >= 1 && count <= MAX_COUNT && present[count - 1]; }
  int multiplier(int count) const { return hasEntry(count) ? multipliers[count - 1] : 0; }
};

// One award of the random pick bonus.
struct RandomBonusAward {
  double freeSpins = NO_SYMBOL;  // NaN for none
  int selectedAnimSymbol = 0;
  int notSelectedAnimSymbol = 0;
};

// The winning run of one pay line from reel 0 and the symbol it pays as.
struct RunResult {
  int run = 0;
  int symbol = 0;
  bool operator==(const RunResult&) const = default;
};

// Symbols laid over the visible cells: rows (row 0 at the top) of one entry per reel, NaN where
// nothing is laid. An overlay that is off is empty.
using SymbolOverlay = std::vector<std::vector<OptionalSymbol>>;

}  // namespace vt
