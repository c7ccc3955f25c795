// The open round: what a round has decided and the play it still owes, stored beside the balance
// with every save, and booked by the next start when the program ended before the round did.
#include <algorithm>
#include <cmath>
#include <exception>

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

// A won jackpot starts again in the store at once, with the win the round now owes, so that it is
// never paid twice.
void AppMaths::saveDecision() {
  if (!_data) return;
  StoreValues values = roundRecord();
  if (const auto& jackpot = _currentMaths->decidedJackpot()) values.emplace_back(PROGRESSIVE_KEY, jackpot->value());
  _data->saveValues(values);
}

// The current game's own record replaces whatever was owed to it; a decided outcome that leads to
// another game marks that game owed until it records its own play. A mark is cleared only where
// one is set, so that games that never owe play leave no keys.
StoreValues AppMaths::roundRecord() const {
  const GameMaths& maths = *_currentMaths;
  const std::string& game = maths.gameName();
  StoreValues values = {{ROUND_OWES_KEY, maths.owed().value()}};
  if (maths.decidedJackpot() && maths.owed().value() != 0)
    values.emplace_back(ROUND_JACKPOT_KEY, maths.jackpotPaid().value());
  else if (_data->readValue(ROUND_JACKPOT_KEY) != 0 && !std::isnan(_data->readValue(ROUND_JACKPOT_KEY)))
    values.emplace_back(ROUND_JACKPOT_KEY, 0);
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

// --- settling at the next start --------------------------------------------------------------

struct AppMaths::Settling {
  // The balance stored by the last run, and what the settling books on top of it.
  double stored = 0;
  Money won;
  // The first jackpot as the store holds it, and as the play leaves it.
  std::optional<Money> jackpot;
  bool jackpotWon = false;
};

void AppMaths::settleOpenRound() {
  if (!_data) return;
  if (const std::string why = refusedRoundRecord(); !why.empty()) {
    Loging::log("The round left open by the last run cannot be right (" + why +
                "); it is kept aside in the store and nothing of it is booked");
    setAsideRoundRecord(why);
    return;
  }
  const double decided = _data->readValue(ROUND_OWES_KEY);
  const double progressive = _data->readQuantity(PROGRESSIVE_KEY);
  Settling settling;
  settling.stored = _startingBalance;
  settling.won = Money(std::isfinite(decided) ? decided : 0);
  if (!std::isnan(progressive)) settling.jackpot = Money(progressive);

  // The games the default game's results lead to come first: a bonus game comes before the rest
  // of the free spins whose spin led to it.
  const std::vector<std::string> games = gamesOwingPlay();

  StoreValues written = {{ROUND_OWES_KEY, 0}};
  for (const std::string& game : games) {
    const bool open = marked(*_data, openKey(game)), owed = marked(*_data, owedKey(game));
    if (!open && !owed) continue;
    written.emplace_back(open ? openKey(game) : owedKey(game), 0);
    if (open && owed) written.emplace_back(owedKey(game), 0);
    const Settling before = settling;
    try {
      settleGame(game, settling);
    } catch (const std::exception& error) {
      settling = before;
      Loging::log("The play that " + game + " still owed could not be played out (" + error.what() +
                  "); only what was decided before is booked");
    }
  }
  if (written.size() == 1 && settling.won.value() == 0) return;

  // The balance stays within what the store reads back.
  const double settled = std::clamp(settling.stored + settling.won.value(), 0.0, Money::MAX_EXACT_CENTS);
  Loging::log("The round left open by the last run owed " + numberText(settling.won.value()) +
              "; the balance is now " + numberText(settled));
  written.emplace_back(BALANCE_KEY, settled);
  if (settling.jackpotWon && settling.jackpot) written.emplace_back(PROGRESSIVE_KEY, settling.jackpot->value());
  // A write the device refuses stays pending in the store and goes with the next one, so play
  // goes on from the settled balance all the same; a kill before any write leaves the device as
  // the last run left it, and the next start settles again.
  _data->saveValues(written);
  _startingBalance = settled;
}

void AppMaths::settleGame(const std::string& game, Settling& settling) {
  const bool open = marked(*_data, openKey(game));
  const double stake = _data->readQuantity(owedKey(game) + STAKE_FIELD);
  const auto maths = settlingMaths(game, Money(open || std::isnan(stake) ? 0 : stake), settling);
  if (open) {
    const std::string prefix = openKey(game) + ".";
    const bool resumed = maths->resumeOwedPlay([&](const std::string& field) { return _data->readValue(prefix + field); });
    if (!resumed) {
      Loging::log("The play that " + game + " still owed cannot be read back; only what was decided is booked");
      return;
    }
  }
  const Money before = settling.won;
  playOut(*maths, game, settling);
  Loging::log("Played out what " + game + " still owed: " + numberText(settling.won.value() - before.value()));
}

// Built as the flow builds a game's maths: its name, the stake it is played for, and the jackpots,
// the first as the store (or an earlier part of the settling) left it.
std::shared_ptr<GameMaths> AppMaths::settlingMaths(const std::string& game, Money bonus, Settling& settling) {
  std::vector<Money> jackpots = startingJackpots();
  if (!jackpots.empty() && settling.jackpot) jackpots.front() = *settling.jackpot;
  return buildMaths(game, Money(settling.stored + settling.won.value()), bonus, jackpots);
}

// Part after part until nothing is owed; a part whose result leads to another game plays that
// game out too, as the flow would have led to it.
void AppMaths::playOut(GameMaths& maths, const std::string& game, Settling& settling) {
  while (const auto part = maths.playOwedPart()) {
    settling.won = Money(settling.won.value() + part->win.value());
    Loging::log("Owed play of " + game + ": " + part->result + " wins " + numberText(part->win.value()));
    const auto& jackpots = maths.progressiveJackpots();
    if (!jackpots.empty() && (!settling.jackpot || jackpots.front().value() != settling.jackpot->value())) {
      settling.jackpot = jackpots.front();
      settling.jackpotWon = true;
    }
    if (const auto next = gameLedTo(game, part->result)) playOut(*settlingMaths(*next, part->bonus, settling), *next, settling);
  }
}

}  // namespace vt
