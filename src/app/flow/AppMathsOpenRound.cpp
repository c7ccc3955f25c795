// The open round: what a round has decided and the play it still owes, stored beside the balance
// with every save; at the next start, when the program ended before the round did, what it had
// decided is booked and the play it still owes comes back on screen.
#include <algorithm>
#include <cmath>

#include "app/flow/AppMaths.h"
#include "app/log/Loging.h"
#include "app/store/DataStore.h"
#include "platform/text/NumberText.h"

namespace vt {

namespace {
using StoreValues = std::vector<std::pair<std::string, double>>;

// A mark of the store: set only when it holds exactly 1.
bool marked(const DataStore& data, const std::string& key) { return data.readValue(key) == 1; }
}  // namespace

// --- the record written with every save ------------------------------------------------------

void AppMaths::saveBalance(double balance) {
  if (_data) _data->saveValues(balanceRecord(balance));
}

StoreValues AppMaths::balanceRecord(double balance) const {
  StoreValues values = roundRecord();
  values.emplace_back(BALANCE_KEY, balance);
  return values;
}

// A decision the store did not take is taken back out of it, and the maths is told, so that the
// game calls it off.
void AppMaths::saveDecision() {
  if (!_data) return;
  _data->saveDecision(roundRecord());
  followSaving();
}

bool AppMaths::followSaving() {
  if (!_currentMaths) return false;
  const bool kept = !_data->savingFails();
  if (_currentMaths->recordKept() == kept) return false;
  _currentMaths->setRecordKept(kept);
  return true;
}

// The current game's own record replaces whatever was owed to it; a decided outcome that leads to
// another game marks that game owed until it records its own play. A mark is cleared only where
// one is set, so that games that never owe play leave no keys.
//
// A won jackpot is named with the pool it pays, and the store keeps that pool as its jackpot
// until the round's booking, which starts it again in the same write (a start that books the
// round does the same): the pool is paid once, and a named jackpot is never more than the pool
// the store held.
StoreValues AppMaths::roundRecord() const {
  const GameMaths& maths = *_currentMaths;
  const std::string& game = maths.gameName();
  StoreValues values = {{ROUND_OWES_KEY, maths.owed().value()}};
  if (maths.decidedJackpot() && maths.owed().value() != 0) {
    values.emplace_back(ROUND_JACKPOT_KEY, maths.jackpotPaid().value());
    values.emplace_back(PROGRESSIVE_KEY, maths.jackpotPaid().value());
  } else if (_data->readValue(ROUND_JACKPOT_KEY) != 0 && !std::isnan(_data->readValue(ROUND_JACKPOT_KEY))) {
    values.emplace_back(ROUND_JACKPOT_KEY, 0);
    const Money restart = maths.jackpotRestart().value_or(startingJackpots().front());
    values.emplace_back(PROGRESSIVE_KEY, maths.decidedJackpot().value_or(restart).value());
  }
  const GameMaths::PlayRecord play = maths.owedPlay();
  if (!play.empty() || marked(*_data, openKey(game))) values.emplace_back(openKey(game), play.empty() ? 0 : 1);
  for (const auto& [field, value] : play) values.emplace_back(openKey(game) + "." + field, value);
  if (marked(*_data, owedKey(game))) values.emplace_back(owedKey(game), 0);
  if (const auto next = gameLedTo(game, maths.decidedResult())) {
    values.emplace_back(owedKey(*next), 1);
    values.emplace_back(owedKey(*next) + STAKE_FIELD, maths.bonusStakeFor(maths.decidedWin()).value());
  }
  return values;
}

std::optional<std::string> AppMaths::gameLedTo(const std::string& game, const std::string& result) const {
  if (result.empty()) return std::nullopt;
  const GameFlowRow* row = resultsForGame(game);
  if (!row) return std::nullopt;
  const auto found = row->find(result);
  if (found == row->end() || found->second == game || found->second == defaultGameName()) return std::nullopt;
  return found->second;
}

// --- taking the round back at the next start --------------------------------------------------

void AppMaths::settleOpenRound() {
  if (!_data) return;
  if (const std::string why = refusedRoundRecord(); !why.empty()) {
    Loging::log("The round left open by the last run cannot be right (" + why +
                "); it is kept aside in the store and nothing of it is booked");
    setAsideRoundRecord(why);
    return;
  }
  // The play still owed: a bonus game begun or owed (it comes before the rest of the free spins
  // whose spin led to it), and the default game's own (a free-spin series).
  Resume resume;
  for (const std::string& game : gamesOwingPlay()) {
    const bool open = marked(*_data, openKey(game));
    if (game == defaultGameName()) {
      resume.series = open;
    } else if (resume.bonusGame.empty() && (open || marked(*_data, owedKey(game)))) {
      resume.bonusGame = game;
      resume.bonusBegun = open;
      resume.bonusStake = Money(open ? _data->readValue(openKey(game) + "." + OWED_STAKE_FIELD)
                                     : _data->readValue(owedKey(game) + STAKE_FIELD));
    }
  }
  if (resume.series || !resume.bonusGame.empty()) {
    Loging::log("The play the last run left owed comes back on screen:" +
                std::string(resume.bonusGame.empty() ? "" : " " + resume.bonusGame + (resume.bonusBegun ? " with its picks" : "")) +
                (resume.series ? " the free spins of " + defaultGameName() : ""));
    _resume = resume;
  }

  // What was decided is booked now, at once, unless it is what a bonus game that comes back with
  // its picks had decided: the screen makes those picks again and its report books the whole win.
  const double decided = _data->readValue(ROUND_OWES_KEY);
  if (std::isnan(decided) || decided == 0 || resume.bonusBegun) return;
  const double settled = GameMaths::withinTheLargest(Money(std::max(_startingBalance + decided, 0.0))).value();
  Loging::log("The round left open by the last run had decided " + numberText(decided) + "; the balance is now " +
              numberText(settled));
  StoreValues written = {{ROUND_OWES_KEY, 0}, {BALANCE_KEY, settled}};
  if (const double jackpot = _data->readValue(ROUND_JACKPOT_KEY); !std::isnan(jackpot) && jackpot != 0) {
    written.emplace_back(ROUND_JACKPOT_KEY, 0);
    written.emplace_back(PROGRESSIVE_KEY, restartedJackpot().value());
  }
  // A write the device refuses stays pending in the store and goes with the next one, so play
  // goes on from the settled balance all the same; a kill before any write leaves the device as
  // the last run left it, and the next start settles again.
  _data->saveValues(written);
  _startingBalance = settled;
  // A bonus game still to come is part of the same round: the round's win, shown and reported at
  // its end, counts the spin's win booked here, as it does in a round played without a break.
  if (!resume.bonusGame.empty()) _totalWin = Money(decided);
}

// The first maths of the default game takes back the series and the bonus its spin had led to;
// the maths of that bonus game, its deal and its picks. The round is open again from here.
GameMaths::RecordField AppMaths::openRecordOf(const std::string& game) const {
  return [this, prefix = openKey(game) + "."](const std::string& name) { return _data->readValue(prefix + name); };
}

void AppMaths::handOverOwedPlay(GameMaths& maths) {
  if (!_resume || !_data) return;
  if (_currentGame == defaultGameName() && !_resume->defaultHandedOver) {
    _resume->defaultHandedOver = true;
    _isInBet = true;
    // The series is played at its own level, held until it is over (the flow pushes the level to
    // the maths after this, and the level count first).
    maths.setMaxNumGameLevels(maxNumOfGameLevels());
    if (_resume->series && maths.resumeOwedPlay(openRecordOf(defaultGameName()))) _currentGameLevel = maths.gameLevel();
    if (const auto result = resultLeadingTo(_resume->bonusGame))
      maths.setResultAtStart(GameMaths::ResultAtStart{*result, _resume->bonusStake});
    if (_resume->bonusGame.empty()) _resume.reset();
  } else if (_currentGame == _resume->bonusGame) {
    if (_resume->bonusBegun) maths.resumeOwedPlay(openRecordOf(_resume->bonusGame));
    _resume.reset();
  }
}

std::optional<std::string> AppMaths::resultLeadingTo(const std::string& game) const {
  if (game.empty()) return std::nullopt;
  if (const GameFlowRow* row = resultsForGame(defaultGameName()))
    for (const auto& [result, next] : *row)
      if (next == game) return result;
  return std::nullopt;
}

}  // namespace vt
