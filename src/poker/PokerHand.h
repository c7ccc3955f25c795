#pragma once
#include <string>
#include <vector>

#include "poker/Card.h"

namespace vt {

// The names of the poker hands, which are also the result names a poker game reports.
namespace PokerHand {
inline const std::string ROYAL_FLUSH = "RoyalFlush";
inline const std::string STRAIGHT_FLUSH = "StraightFlush";
inline const std::string FOUR_OF_A_KIND = "FourOfAKind";
inline const std::string FULL_HOUSE = "FullHouse";
inline const std::string FLUSH = "Flush";
inline const std::string STRAIGHT = "Straight";
inline const std::string THREE_OF_A_KIND = "ThreeOfAKind";
inline const std::string TWO_PAIR = "TwoPair";
inline const std::string JACKS_OR_BETTER = "JacksOrBetter";
inline const std::string NO_WIN = "NoWin";
}  // namespace PokerHand

// Names a five-card hand, jacks or better: the best hand it makes, or "NoWin". The ace is high,
// except in the straight from two to five; a run never wraps past the ace.
std::string winnings(const std::vector<Card>& cards);

}  // namespace vt
