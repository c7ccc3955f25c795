/*
 * Sets what each hand pays as a multiple of the stake: a flush at a stake of 150 pays 6 x 150 =
 * 900.
 */
#include "poker/PokerHand.h"
#include "poker/PokerMaths.h"

namespace vt {

const std::map<std::string, std::int32_t>& PokerMaths::basePayTable() {
  // Built once, at the first call, and shared by all games; the keys must be the names that
  // winnings returns, since pays gives 0 for an unknown one.
  static const std::map<std::string, std::int32_t> pays = {
      {PokerHand::ROYAL_FLUSH, 1000}, {PokerHand::STRAIGHT_FLUSH, 500}, {PokerHand::FOUR_OF_A_KIND, 25},
      {PokerHand::FULL_HOUSE, 9},     {PokerHand::FLUSH, 6},            {PokerHand::STRAIGHT, 4},
      {PokerHand::THREE_OF_A_KIND, 3}, {PokerHand::TWO_PAIR, 2},        {PokerHand::JACKS_OR_BETTER, 1},
      {PokerHand::NO_WIN, 0},
  };
  return pays;
}

}  // namespace vt
