#include "app/maths/GameMaths.h"

#include "app/events/BalanceChangedEvent.h"
#include "app/events/GameFinishedEvent.h"
#include "app/log/Loging.h"
#include "platform/text/NumberText.h"

namespace vt {

GameMaths::GameMaths(Money balance) { _round.balance = balance; }

Money GameMaths::withinTheLargest(Money balance) {
  if (balance.value() <= Money::MAX_EXACT_CENTS) return balance;
  Loging::log("A balance of " + numberText(balance.value()) + " is more than can be kept to the cent; it is held at " +
              numberText(Money::MAX_EXACT_CENTS));
  return Money(Money::MAX_EXACT_CENTS);
}

// The credit of the game's report settles whatever the round owed.
void GameMaths::addWin(Money win) {
  _round.balance = withinTheLargest(_round.balance + win);
  _round.owed = Money::zero;
  _round.owesStake = false;
  reportNewBalance(win);
}

void GameMaths::removeStake(Money stake) {
  _round.balance = _round.balance - stake;
  _round.owed = stake;
  _round.owesStake = true;
  reportNewBalance(-stake);
}

bool GameMaths::decideWin(Money win, std::optional<Money> jackpotAfter, std::string result) {
  if (win == _round.owed && jackpotAfter == _round.decidedJackpot && result == _round.decidedResult &&
      !_round.owesStake)
    return false;
  _round.owed = _round.decidedWin = win;
  _round.owesStake = false;
  _round.decidedJackpot = jackpotAfter;
  if (jackpotAfter && !_progressiveJackpots.empty()) _round.jackpotPaid = _progressiveJackpots.front();
  _round.decidedResult = std::move(result);
  owedPlayChanged();
  return true;
}

void GameMaths::putBackRound(const RoundState& before) {
  const bool balanceChanges = before.balance != _round.balance;
  _round = before;
  if (balanceChanges) reportNewBalance(Money::zero);
}

void GameMaths::callOffRound(const RoundState& before) {
  putBackRound(before);
  Event calledOff(ROUND_CALLED_OFF);
  dispatchEvent(calledOff);
}

void GameMaths::owedPlayChanged() {
  Event decided(WIN_DECIDED);
  dispatchEvent(decided);
}

void GameMaths::addDemoMoney(Money amount) {
  _round.balance = withinTheLargest(_round.balance + amount);
  reportNewBalance(Money::zero);
}

void GameMaths::serverSetsBalance(Money newBalance) {
  _round.balance = withinTheLargest(newBalance);
  reportNewBalance(Money::zero);
}

void GameMaths::collect() {
  _round.balance = Money::zero;
  reportNewBalance(Money::zero);
}

void GameMaths::raiseStatusEvents() { reportNewBalance(Money::zero); }

void GameMaths::reportNewBalance(Money currentWin) {
  BalanceChangedEvent event(_round.balance, currentWin);
  dispatchEvent(event);
}

void GameMaths::gameResult(Money win, const std::string& result, std::any resultTable, std::optional<Money> bonus) {
  GameFinishedEvent event(bonus.value_or(win), result, std::move(resultTable), win);
  dispatchEvent(event);
}

void GameMaths::showScreen(const std::string& screenName) { gameResult(Money::zero, screenName); }

void GameMaths::showBigWinBonus(Money stake) { gameResult(Money::zero, "BigWin", {}, stake); }

void GameMaths::updateProgressive(Money newValue, std::int32_t, std::int32_t jackpotID) {
  const auto size = static_cast<std::int32_t>(_progressiveJackpots.size());
  if (jackpotID < 0 || jackpotID > size)
    Loging::fail("Progressive jackpot " + std::to_string(jackpotID) + " is out of range (" +
                 std::to_string(size) + " jackpots)");
  if (jackpotID == size)
    _progressiveJackpots.push_back(newValue);
  else
    _progressiveJackpots[static_cast<std::size_t>(jackpotID)] = newValue;
}

}  // namespace vt
