#include "pickThree/PickMaths.h"

#include <algorithm>
#include <numeric>

#include "app/flow/GameResultNames.h"
#include "app/log/Loging.h"
#include "app/util/Utility.h"
#include "platform/text/NumberText.h"
#include "superpick/PickMoney.h"
#include "superpick/PickResultRow.h"

namespace vt {

namespace {

// Reorders both lists by one random permutation, so that each position keeps its pair.
template <class A, class B>
void shuffleTogether(std::vector<A>& a, std::vector<B>& b) {
  Loging::assertTrue(a.size() == b.size(), "Asked to shuffle two arrays of different lengths.");
  std::vector<std::size_t> order(a.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  Utility::shuffle(order);
  const std::vector<A> oldA = a;
  const std::vector<B> oldB = b;
  for (std::size_t i = 0; i < order.size(); ++i) {
    a[i] = oldA[order[i]];
    b[i] = oldB[order[i]];
  }
}

}  // namespace

PickMaths::PickMaths(Money balance, Money bonus, PickThreeRules rules)
    : GameMaths(balance),
      _rules(std::move(rules)),
      _stake(PickMoney::stake(balance, bonus)),
      _results(_rules.baseResultsTable),
      _wins(_rules.baseWinTable.begin(), _rules.baseWinTable.end()),
      _picked(static_cast<std::size_t>(std::max(_rules.numItems, 0)), false) {
  if (_rules.isRandom && _rules.isNumberWins) {
    Utility::shuffle(_wins);
  } else if (_rules.isRandom) {
    Loging::assertTrue(_results.size() == _wins.size(), "Results and win arrays different lengths.");
    shuffleTogether(_results, _wins);
  }
}

bool PickMaths::itemClicked(std::int32_t index) {
  Loging::assertTrue(index >= 0 && index < numItems(), "Item clicked that's out of range. Index " + std::to_string(index));
  Loging::assertTrue(!_gameOver, "Item clicked while game is over.");
  if (_picked[static_cast<std::size_t>(index)]) {
    Loging::log("Pick maths told an item has been clicked twice.");
    return false;
  }
  ++_numPicks;
  _picked[static_cast<std::size_t>(index)] = true;
  const bool won = isWin(index);
  if (won) {
    ++_winningPicks;
    addPrize(prizeFor(index));
  }
  _gameOver = endsGame(won);
  return won;
}

bool PickMaths::isWin(std::int32_t index) const {
  Loging::assertTrue(index >= 0 && static_cast<std::size_t>(index) < _wins.size(),
                     "Asked for an item that's out of range. Index" + std::to_string(index));
  return _wins[static_cast<std::size_t>(index)] != 0;
}

const PickPrize& PickMaths::prizeFor(std::int32_t index) const {
  if (_rules.isNumberWins) {
    Loging::assertTrue(static_cast<std::size_t>(_winningPicks) < _results.size(), "More items won than prizes.");
    return _results[static_cast<std::size_t>(_winningPicks)];
  }
  Loging::assertTrue(static_cast<std::size_t>(index) < _results.size(), "Asked for item out of range of results..");
  return _results[static_cast<std::size_t>(index)];
}

void PickMaths::addPrize(const PickPrize& prize) {
  if (_rules.isMultiply && prize.multiplier != 0) {
    _multiplier *= prize.multiplier;
  } else if (_multiplier == 1) {
    _multiplier = prize.multiplier;
  } else {
    _multiplier += prize.multiplier;
  }
  if (bonusType() == PickThreeRules::FREE_SPINS) _freePlays += prize.freeplays;
}

bool PickMaths::endsGame(bool won) const {
  if (_numPicks >= numItems()) return true;
  const std::string& end = _rules.endType;
  if (end == PickThreeRules::END_ON_NUM_PICKS) return _numPicks >= selections();
  if (end == PickThreeRules::END_ON_WIN) return won;
  if (end == PickThreeRules::END_ON_LOSE && _rules.playerMustWin) return _winningPicks > 0 && !won;
  if (end == PickThreeRules::END_ON_LOSE) return !won;
  return false;
}

Money PickMaths::win() const {
  if (bonusType() == PickThreeRules::FREE_SPINS) return Money::zero;
  return _stake * _multiplier;
}

void PickMaths::gameOver() {
  Loging::log(" PICK GAME win amount = " + numberText(win().value()));
  const std::string result = GameResultNames::countedWins(std::min(_winningPicks, MAX_WINNING_PICKS));
  gameResult(win(), result, PickResultRow{result, _multiplier, _freePlays});
}

}  // namespace vt
