#pragma once
#include <limits>
#include <vector>

#include "slots/PayTable.h"

namespace vt {

// The exact return of one strip set of a five-reel, line-and-scatter machine, per unit of total
// bet. Line figures are the same for every line count, because each line takes one cell per reel
// and every cell of a reel shows each symbol with its strip frequency.
struct ParSheetFigures {
  static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

  double lineReturn = 0;     // line pays
  double scatterReturn = 0;  // main-scatter pays
  double bonusReturn = 0;    // bonus-symbol pays
  double threeScatters = 0;  // probability of 3 or more main scatters on the screen
  double threeBonus = 0;     // probability of 3 or more bonus symbols on the screen
  double freeSpins = 0;      // expected free spins awarded per spin
  // Only from the full enumeration, which depends on the line count:
  double hitFrequency = NONE;  // probability that something pays
  double jackpotRun = NONE;    // probability of a triggering jackpot run on a played line

  double totalReturn() const { return lineReturn + scatterReturn + bonusReturn; }
};

class ParSheet {
 public:
  // Strip frequencies for the lines, and a convolution of per-reel counts for the screen symbols.
  static ParSheetFigures exact(const PayTable& table, int stripSet);
  // Every stop combination of the set, on `lines` lines, spread over `threads` threads.
  static ParSheetFigures enumerate(const PayTable& table, int stripSet, int lines, int threads);
  // Expected free spins per paid spin when each free spin awards `perFreeSpin` more on average.
  static double freeSpinsPerPaidSpin(double perPaidSpin, double perFreeSpin, bool retrigger);

  // The pay of one line's symbols in units of the stake per line (0 for a line that is not a
  // winning line, such as a run of scatter-mode symbols); `jackpot` tells whether it triggers the
  // jackpot symbol's bonus.
  static double linePay(const PayTable& table, const std::vector<int>& symbols, bool& jackpot);
};

}  // namespace vt
