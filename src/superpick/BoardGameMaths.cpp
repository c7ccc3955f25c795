#include "superpick/BoardGameMaths.h"

#include "app/events/SaveStateEvent.h"
#include "app/log/Loging.h"
#include "app/util/Utility.h"
#include "platform/core/Random.h"
#include "superpick/PickMoney.h"

namespace vt {

BoardGameMaths::BoardGameMaths(Money balance, Money bonus, BoardRules rules)
    : GameMaths(balance),
      _rules(std::move(rules)),
      _stake(PickMoney::stake(balance, bonus)),
      _winTimes(winType() == MultiplyWins ? 1 : 0),
      _prizes(getWinTable()),
      _trails(_rules.trailSettings) {}

std::vector<std::int32_t> BoardGameMaths::getWinTable() const {
  std::vector<std::int32_t> prizes = _rules.prizeList;
  if (randomPicks()) Utility::shuffle(prizes);
  return prizes;
}

std::int32_t BoardGameMaths::nextSteps() {
  std::int32_t drawn = randomNumber(maxJumps());
  while (!isValidSteps(drawn)) drawn = randomNumber(maxJumps());
  std::int32_t steps = 0;
  if (!_forcedThrows.empty()) {
    steps = _forcedThrows.front();
    _forcedThrows.erase(_forcedThrows.begin());
  } else {
    steps = fixStepValue(drawn);
  }
  _lastThrow = steps;
  saveSpin(steps);
  return steps;
}

std::int32_t BoardGameMaths::itemClicked(std::int32_t itemNum) {
  ++_clicked;
  const std::int32_t prize = getWin(itemNum);
  if (prize != 0) {
    ++_numWins;
    _winTimes = PickMoney::foldValue(winType(), _winTimes, prize);
  }
  _lastLandingPaid = prize != 0;
  // Each landing decides at once what the game stands on.
  decideWin(finalWin());
  return prize;
}

std::int32_t BoardGameMaths::getWin(std::int32_t itemNum) const {
  if (itemNum < 0 || static_cast<std::size_t>(itemNum) >= _prizes.size()) return 0;
  return _prizes[static_cast<std::size_t>(itemNum)];
}

std::int32_t BoardGameMaths::pickPath() const { return randomNumber(2) + 1; }

bool BoardGameMaths::gameOver() const {
  if (playType() == PickForX) return _clicked >= maxPicks();
  if (playType() == PickUntilWin) return _numWins > 0;
  if (playType() == PickUntilLose) return _numWins > minWins() && !_lastLandingPaid;
  if (playType() == PickUntilStopSpin) return spinLost();
  return false;
}

Money BoardGameMaths::finalWin() const { return PickMoney::capped(currentWin(), _stake, cappedWin()); }

void BoardGameMaths::reportEndOfGame() {
  const PickResultRow& row = PickResults::row(resultsMap(), _numWins);
  const std::any table = isFreePlayWin() ? std::any(row) : std::any();
  // Logged before the report, which may drop this object.
  if (isFreePlayWin()) {
    Loging::log("Board game awarded free plays = " + std::to_string(currentFreeplays()) +
                " at win Multiplier = " + std::to_string(currentMultiplier()));
  } else {
    Loging::log("The Board game bonus result was " + row.result);
  }
  const std::string result = row.result;
  gameResult(finalWin(), result, table);
}

std::int32_t BoardGameMaths::randomNumber(std::int32_t maxSize) const {
  return static_cast<std::int32_t>(Random::shared().index(static_cast<std::size_t>(maxSize)));
}

void BoardGameMaths::saveSpin(std::int32_t spin) {
  SaveStateEvent event(BONUS_ACTION, std::to_string(spin), "");
  dispatchEvent(event);
}

bool BoardGameMaths::isValidSteps(std::int32_t steps) const {
  return !(playType() == PickUntilStopSpin && steps == losingSpin() && _winTimes < minWins());
}

void BoardGameMaths::setForcedPicks(const std::optional<std::vector<SavedPick>>& picks) {
  if (!picks) return;
  _forcedThrows = checkedSavedItems(*picks, maxJumps(), "throw");
}

}  // namespace vt
