/*
 * Fills a vector with the card values 0 to 51, shuffles it once on construction and deals from the
 * back, where a removal moves no other card.
 */
#include "poker/Deck.h"

#include <numeric>

#include "app/log/Loging.h"
#include "app/util/Utility.h"

namespace vt {

Deck::Deck() : _cards(SIZE) {
  std::iota(_cards.begin(), _cards.end(), 0);
  Utility::shuffle(_cards);
}

Card Deck::pop() {
  Loging::assertTrue(!_cards.empty(), "A card was taken from an empty deck.");
  const Card card(_cards.back());
  _cards.pop_back();
  return card;
}

}  // namespace vt
