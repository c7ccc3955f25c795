#include "app/maths/GameMaths.h"

#include "app/events/BalanceChangedEvent.h"
#include "app/events/GameFinishedEvent.h"
#include "app/log/Loging.h"
#include "platform/text/NumberText.h"

namespace vt {

GameMaths::GameMaths(Money balance) : _balance(balance) {}

namespace {

// The balance never passes the largest amount the store reads back (money held to the cent): a
// credit that would is cut there, with a line in the log.
Money withinTheLargest(Money balance) {
  if (balance.value() <= Money::MAX_EXACT_CENTS) return balance;
  Loging::log("A balance of " + numberText(balance.value()) + " is more than can be kept to the cent; it is held at " +
              numberText(Money::MAX_EXACT_CENTS));
  return Money(Money::MAX_EXACT_CENTS);
}

}  // namespace

// The credit of the game's report settles whatever the round owed.
void GameMaths::addWin(Money win) {
  _balance = withinTheLargest(_balance + win);
  _owed = Money::zero;
  _owesStake = false;
  reportNewBalance(win);
}

void GameMaths::removeStake(Money stake) {
  _balance = _balance - stake;
  _owed = stake;
  _owesStake = true;
  reportNewBalance(-stake);
}

bool GameMaths::decideWin(Money win, std::optional<Money> jackpotAfter, std::string result) {
  if (win == _owed && jackpotAfter == _decidedJackpot && result == _decidedResult && !_owesStake) return false;
  _owed = _decidedWin = win;
  _owesStake = false;
  _decidedJackpot = jackpotAfter;
  if (jackpotAfter && !_progressiveJackpots.empty()) _jackpotPaid = _progressiveJackpots.front();
  _decidedResult = std::move(result);
  owedPlayChanged();
  return true;
}

void GameMaths::owedPlayChanged() {
  Event decided(WIN_DECIDED);
  dispatchEvent(decided);
}

void GameMaths::addDemoMoney(Money amount) {
  _balance = withinTheLargest(_balance + amount);
  reportNewBalance(Money::zero);
}

void GameMaths::serverSetsBalance(Money newBalance) {
  _balance = withinTheLargest(newBalance);
  reportNewBalance(Money::zero);
}

void GameMaths::collect() {
  _balance = Money::zero;
  reportNewBalance(Money::zero);
}

void GameMaths::raiseStatusEvents() { reportNewBalance(Money::zero); }

void GameMaths::reportNewBalance(Money currentWin) {
  BalanceChangedEvent event(_balance, currentWin);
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
