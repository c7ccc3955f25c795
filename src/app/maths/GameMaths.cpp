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
Money withinTheLargest(double balance) {
  if (balance <= Money::MAX_EXACT_CENTS) return Money(balance);
  Loging::log("A balance of " + numberText(balance) + " is more than can be kept to the cent; it is held at " +
              numberText(Money::MAX_EXACT_CENTS));
  return Money(Money::MAX_EXACT_CENTS);
}

}  // namespace

// The credit of the game's report settles whatever the round owed.
void GameMaths::addWin(Money win) {
  _balance = withinTheLargest(_balance.value() + win.value());
  _owed = Money::zero;
  _owesStake = false;
  reportNewBalance(win);
}

void GameMaths::removeStake(Money stake) {
  _balance = Money(_balance.value() - stake.value());
  _owed = stake;
  _owesStake = true;
  reportNewBalance(Money(-stake.value()));
}

bool GameMaths::decideWin(Money win, std::optional<Money> jackpotAfter, std::string result) {
  const bool sameJackpot = jackpotAfter.has_value() == _decidedJackpot.has_value() &&
                           (!jackpotAfter || jackpotAfter->value() == _decidedJackpot->value());
  if (win.value() == _owed.value() && sameJackpot && result == _decidedResult && !_owesStake) return false;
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
  _balance = withinTheLargest(_balance.value() + amount.value());
  reportNewBalance(Money::zero);
}

void GameMaths::serverSetsBalance(Money newBalance) {
  _balance = withinTheLargest(newBalance.value());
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
