/*
 * Turns short card texts into Card values and checks the name that winnings gives to each
 * five-card hand. The table holds each kind of win and its near misses, with the cards in varying
 * orders, since the name must not depend on where a pair or triple lies.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "poker/PokerHand.h"

namespace vt::testing {
namespace {

// "TS" is the ten of suit 0 ("S", "H", "D", "C" are suits 0 to 3).
std::vector<Card> hand(const std::string& text) {
  // A letter's position here is the face value, from 0 for the two to 12 for the ace.
  const std::string ranks = "23456789TJQKA";
  const std::string suits = "SHDC";
  std::vector<Card> cards;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const auto rank = ranks.find(word.at(0));
    const auto suit = suits.find(word.at(1));
    if (rank == std::string::npos || suit == std::string::npos) throw std::invalid_argument(word);
    // A card's number is suit * 13 + rank: "TS" is 0 * 13 + 8 = 8 and "AH" is 1 * 13 + 12 = 25.
    cards.emplace_back(static_cast<std::int32_t>(suit * 13 + rank));
  }
  return cards;
}

TEST(PokerHandTest, NamesTheBestHand) {
  struct Case {
    const char* cards;
    const char* name;
  };
  // A pair counts only from jacks up, so the two tens near the end win nothing.
  const Case cases[] = {
      {"AS KS QS JS TS", "RoyalFlush"},
      {"TH JH QH KH AH", "RoyalFlush"},
      {"9D TD JD QD KD", "StraightFlush"},
      {"AS 2S 3S 4S 5S", "StraightFlush"},  // the ace is low only here
      {"KC KS KH KD 2S", "FourOfAKind"},
      {"3C 2S 2H 2D 2C", "FourOfAKind"},
      {"4S 4H 4D 9C 9S", "FullHouse"},
      {"9C 9S 4S 4H 4D", "FullHouse"},
      {"2H 7H 9H JH AH", "Flush"},
      {"AS 2H 3D 4C 5S", "Straight"},
      {"TS JH QD KC AS", "Straight"},
      {"6S 7H 8D 9C TS", "Straight"},
      {"KS AH 2D 3C 4S", "NoWin"},  // no run wraps past the ace
      {"QS KH AD 2C 3S", "NoWin"},
      {"7S 7H 7D 2C KS", "ThreeOfAKind"},
      {"2S 9H AD AC AS", "ThreeOfAKind"},
      {"2S 2H 3D 3C 9S", "TwoPair"},
      {"2S 9H 9D KC KS", "TwoPair"},
      {"2S 2H 9D KC KS", "TwoPair"},
      {"JS JH 2D 5C 8S", "JacksOrBetter"},
      {"2S 5H 8D AC AS", "JacksOrBetter"},
      {"TS TH 2D 5C 8S", "NoWin"},
      {"2S 4H 6D 8C TS", "NoWin"},
  };
  for (const Case& c : cases) EXPECT_EQ(winnings(hand(c.cards)), c.name) << c.cards;
}

TEST(PokerHandTest, CardsSplitIntoFaceAndSuit) {
  // 25 = 1 * 13 + 12, the ace of suit 1.
  const Card aceOfSuit1(25);
  EXPECT_EQ(aceOfSuit1.faceValue(), 12);
  EXPECT_EQ(aceOfSuit1.suit(), 1);
  EXPECT_EQ(Card(0).faceValue(), 0);
  EXPECT_EQ(Card(51).suit(), 3);
}

}  // namespace
}  // namespace vt::testing
