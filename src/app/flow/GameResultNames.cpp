/*
 * Spells win counts and button numbers as the result names that serve as keys in the flow rows.
 */
#include "app/flow/GameResultNames.h"

#include <stdexcept>

namespace vt {

namespace {
const char* const UNITS[] = {"",     "One",    "Two",      "Three",    "Four",    "Five",    "Six",
                             "Seven", "Eight", "Nine",     "Ten",      "Eleven",  "Twelve",  "Thirteen",
                             "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const char* const TENS[] = {"", "", "Twenty", "Thirty"};
}  // namespace

std::string GameResultNames::countedWins(int n) {
  if (n < 0 || n > 30) throw std::out_of_range("no result name for " + std::to_string(n) + " wins");
  if (n == 0) return NO_WIN;
  // 25 is "Twenty" plus "Five", giving "TwentyFiveWins". 30 adds the empty UNITS[0], giving
  // "ThirtyWins".
  const std::string words = n < 20 ? std::string(UNITS[n]) : std::string(TENS[n / 10]) + UNITS[n % 10];
  return words + (n == 1 ? "Win" : "Wins");
}

std::string GameResultNames::button(int n) { return "Button" + std::to_string(n); }

}  // namespace vt
