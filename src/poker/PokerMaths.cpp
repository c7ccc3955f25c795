/*
 * Plays one hand in the order startBet, draw, gameOver, with _state guarding the first two steps
 * and _result the last; a call out of turn is logged and changes nothing. The stake, or the bonus
 * in its place, is multiplied by the pay table entry of the drawn hand. Both the deal and the draw
 * take from _deck.
 */
#include "poker/PokerMaths.h"

#include <algorithm>

#include "app/log/Loging.h"
#include "poker/PokerHand.h"

namespace vt {

PokerMaths::PokerMaths(Money balance, Money bonus) : GameMaths(balance), _payTable(basePayTable()) {
  if (bonus.value() > 0) _bonus = bonus;
  // The opening hand is dealt from throw-away decks until it pays nothing.
  do {
    // A separate deck for each try leaves _deck at its full 52 cards for the real hand.
    Deck opening;
    for (Card& card : _cards) card = opening.pop();
  } while (winnings(cards()) != PokerHand::NO_WIN);
  // _payTable is this object's own copy, so the shared base table keeps its 0. With a bonus of 200
  // a losing hand now pays 1 x 200.
  if (_bonus) _payTable[PokerHand::NO_WIN] = 1;
}

bool PokerMaths::isReadyForBet() const {
  return _state == BEFORE_BET && (_bonus || _chosenStake <= balance());
}

void PokerMaths::increaseStake() {
  if (_bonus) return;
  const Money raised = _chosenStake + STAKE_CHANGE;
  // This test comes before the wrap: at a stake of 500 a balance of 520 leaves the stake as it is,
  // while a balance of 550 brings it back to 100.
  if (raised > balance()) return;
  _chosenStake = raised > MAX_STAKE ? MIN_STAKE : raised;
}

void PokerMaths::decreaseStake() {
  if (_bonus) return;
  _chosenStake = std::max(_chosenStake - STAKE_CHANGE, MIN_STAKE);
}

void PokerMaths::betMax() {
  if (_bonus) return;
  // A balance of 275 gives a stake of 275, so the stake need not be a multiple of 50. A balance of
  // 80 gives 100, which isReadyForBet then refuses.
  _chosenStake = std::clamp(balance(), MIN_STAKE, MAX_STAKE);
}

std::int32_t PokerMaths::pays(const std::string& hand) const {
  const auto found = _payTable.find(hand);
  return found == _payTable.end() ? 0 : found->second;
}

Money PokerMaths::posibleWin(const std::string& win) const { return pays(win) * stake(); }

void PokerMaths::collect() {
  if (_bonus) return;
  GameMaths::collect();
  _chosenStake = MIN_STAKE;
}

void PokerMaths::setHold(std::size_t cardIndex, bool hold) {
  if (cardIndex >= HAND_SIZE) {
    Loging::log("Poker hold of position " + std::to_string(cardIndex) + " ignored: a hand has five cards.");
    return;
  }
  // Holds are stored in any state and read only by draw.
  _holds[cardIndex] = hold;
}

void PokerMaths::startBet() {
  if (!isReadyForBet()) {
    Loging::log("Poker bet ignored: the hand is not ready for a bet.");
    return;
  }
  if (!_bonus) removeStake(_chosenStake);
  _state = BEFORE_DRAW;
  for (Card& card : _cards) card = _deck.pop();
}

void PokerMaths::draw() {
  if (!isReadyForDraw()) {
    Loging::log("Poker draw ignored: no hand has been dealt.");
    return;
  }
  _state = AFTER_DRAW;
  for (std::size_t i = 0; i < HAND_SIZE; ++i)
    if (!_holds[i]) _cards[i] = _deck.pop();
  _result = winnings(cards());
  // The win is fixed here, so gameOver reports this amount and calculates nothing again.
  _win = posibleWin(*_result);
}

void PokerMaths::gameOver() {
  if (!_result) {
    Loging::log("Poker game over ignored: the hand has not been drawn.");
    return;
  }
  gameResult(_win, *_result);
}

}  // namespace vt
