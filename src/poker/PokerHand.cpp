/*
 * Names a five-card hand by sorting a copy by face value and trying the tests in RULES from the
 * highest hand to the lowest. Sorting puts equal faces side by side, so the tests only compare
 * fixed positions. They are not exclusive, so a test alone does not name the hand; its place in
 * the table does.
 */
#include "poker/PokerHand.h"

#include <algorithm>
#include <array>

#include "app/log/Loging.h"

namespace vt {

namespace {

// A hand sorted by face value, lowest first; the rules below read positions in it.
using Sorted = std::array<Card, 5>;

constexpr std::int32_t JACK = 9;
constexpr std::int32_t TEN = 8;
constexpr std::int32_t ACE = 12;

bool same(const Sorted& h, int a, int b) { return h[a].faceValue() == h[b].faceValue(); }

bool isFlush(const Sorted& h) {
  return std::all_of(h.begin(), h.end(), [&](const Card& c) { return c.suit() == h[0].suit(); });
}

bool isStraight(const Sorted& h) {
  bool run = true;
  // Each face must be exactly one above the last, which also rules out pairs.
  for (int i = 0; i < 5; ++i) run = run && h[i].faceValue() == h[0].faceValue() + i;
  // The ace sorts last, so the straight from ace to five arrives as 0, 1, 2, 3, 12 and needs a
  // test of its own.
  const bool wheel = h[0].faceValue() == 0 && h[1].faceValue() == 1 && h[2].faceValue() == 2 &&
                     h[3].faceValue() == 3 && h[4].faceValue() == ACE;
  return run || wheel;
}

bool isStraightFlush(const Sorted& h) { return isStraight(h) && isFlush(h); }
// A straight whose lowest card is a ten can only end in the ace, so the first position is enough.
bool isRoyalFlush(const Sorted& h) { return isStraightFlush(h) && h[0].faceValue() == TEN; }
// Four equal cards in sorted order fill positions 0 to 3 or 1 to 4.
bool isFourOfAKind(const Sorted& h) {
  return (same(h, 0, 1) && same(h, 1, 2) && same(h, 2, 3)) || (same(h, 1, 2) && same(h, 2, 3) && same(h, 3, 4));
}
// Both ends must be pairs and the middle card must belong to one of them: 3, 3, 3, 9, 9 or 3, 3,
// 9, 9, 9.
bool isFullHouse(const Sorted& h) { return same(h, 0, 1) && same(h, 3, 4) && (same(h, 2, 0) || same(h, 2, 4)); }
// Also true for a full house and four of a kind, so those must stand earlier in RULES.
bool isThreeOfAKind(const Sorted& h) {
  for (int i = 0; i + 2 < 5; ++i)
    if (same(h, i, i + 1) && same(h, i + 1, i + 2)) return true;
  return false;
}
// The three cases leave the odd card at position 4, 2 or 0.
bool isTwoPair(const Sorted& h) {
  return (same(h, 0, 1) && (same(h, 2, 3) || same(h, 3, 4))) || (same(h, 1, 2) && same(h, 3, 4));
}
// Any neighbouring pair of jacks or higher fits, also as part of two pair or three of a kind, so
// this rule has to stay last.
bool isJacksOrBetter(const Sorted& h) {
  for (int i = 0; i + 1 < 5; ++i)
    if (same(h, i, i + 1) && h[i].faceValue() >= JACK) return true;
  return false;
}

struct HandRule {
  const std::string& name;
  bool (*fits)(const Sorted&);
};

// Tested in this order; the first that fits names the hand.
const HandRule RULES[] = {
    {PokerHand::ROYAL_FLUSH, isRoyalFlush},   {PokerHand::STRAIGHT_FLUSH, isStraightFlush},
    {PokerHand::FOUR_OF_A_KIND, isFourOfAKind}, {PokerHand::FULL_HOUSE, isFullHouse},
    {PokerHand::FLUSH, isFlush},              {PokerHand::STRAIGHT, isStraight},
    {PokerHand::THREE_OF_A_KIND, isThreeOfAKind}, {PokerHand::TWO_PAIR, isTwoPair},
    {PokerHand::JACKS_OR_BETTER, isJacksOrBetter},
};

}  // namespace

std::string winnings(const std::vector<Card>& cards) {
  // The array below holds exactly five cards, and the copy into it has no bound of its own.
  Loging::assertTrue(cards.size() == 5, "A poker hand needs five cards.");
  Sorted hand;
  std::copy(cards.begin(), cards.end(), hand.begin());
  // The faces 11, 3, 11, 3, 0 become 0, 3, 3, 11, 11, which isTwoPair finds at positions 1 and 3.
  std::stable_sort(hand.begin(), hand.end(),
                   [](const Card& a, const Card& b) { return a.faceValue() < b.faceValue(); });
  for (const HandRule& rule : RULES)
    if (rule.fits(hand)) return rule.name;
  return PokerHand::NO_WIN;
}

}  // namespace vt
