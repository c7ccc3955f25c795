#pragma once
#include <array>
#include <cstdint>

#include "slots/PayTableLookups.h"
#include "slots/SlotsMaths.h"

namespace vt {

// What the per-id passes of every evaluation read about one live bonus id (one that some symbol
// carries or that has a symbol, PayTableLookups::liveBonusIds) below the machine's number of ids.
// All of it follows from the pay table alone, so it is gathered once when the maths takes a table
// (readLiveBonuses) rather than looked up and tested id by id on every spin.
struct SlotsMaths::LiveBonus {
  int id = 0;
  OptionalSymbol symbol = NO_SYMBOL;  // NaN: the id's count is only capped, nothing else
  // False where the symbol has no type or no pays entry: the evaluation then asks the lookups for
  // its pay and fails as their own look-up does.
  bool paid = false;
  // The symbol's pays by count on the screen (its line pays), the last entry 0 for every count
  // beyond the longest line.
  std::array<int, PayTableLookups::MAX_RUN + 2> pays{};
  bool countsOnScreen = false;  // the symbol pays and triggers by its count on the screen
  bool mainScatter = false;     // its screen pay takes the free spins' scatter multiplier
  bool sticky = false;
  bool jackpot = false;
  // The symbol to animate when the id triggers, out of free spins and in them.
  OptionalSymbol animate = NO_SYMBOL;
  OptionalSymbol animateInFreeSpins = NO_SYMBOL;
  // Bit c - 1: a count of c triggers the id; as the pay table has it (the animation's test), and
  // where a line run or a screen count may trigger free spins (0 where it may not).
  std::uint64_t triggers = 0;
  std::uint64_t lineTriggers = 0;
  std::uint64_t screenTriggers = 0;

  // Whether a count (or run) sets bit count - 1 of `mask`, without a branch: the count comes from
  // the drawn screen (as PayTableLookups::BonusInfo::triggeredBy).
  static bool sets(std::uint64_t mask, int count) {
    const auto bit = static_cast<unsigned>(count - 1);
    return (bit < 64) & (((mask >> (bit & 63)) & 1) != 0);
  }
};

}  // namespace vt
