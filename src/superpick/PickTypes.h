#pragma once
#include <string>

namespace vt {

// The names of the win types and play types that configure a pick game. Each constant's text is
// its own name; the rules compare texts, so an unknown text simply matches none of them.
struct PickTypes {
  // How a picked value v changes the win factor.
  static inline const std::string AddWins = "AddWins";                // factor + v
  static inline const std::string MultiplyWins = "MultiplyWins";      // factor x v
  static inline const std::string MultiplyOrLose = "MultiplyOrLose";  // factor x v, negative = lost
  static inline const std::string MaxWin = "MaxWin";                  // max(factor, v)
  static inline const std::string FreePlayWins = "FreePlayWins";      // unchanged: the prize is a results row

  // When the game ends.
  static inline const std::string PickForX = "PickForX";                    // after a fixed number of picks
  static inline const std::string PickUntilWin = "PickUntilWin";            // at the first winning pick
  static inline const std::string PickUntilLose = "PickUntilLose";          // at a losing pick
  static inline const std::string PickUntilStopSpin = "PickUntilStopSpin";  // at the losing throw (board)
};

}  // namespace vt
