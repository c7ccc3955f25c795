// The check of the round record the last run left, before anything is booked from it: every
// amount and every term must be one the games' own tables can produce. A record outside them was
// not written by this game (a damaged or forged store): it is kept aside for a person to read,
// said once in the log, and nothing of it is booked.
#include <algorithm>
#include <cmath>

#include "app/flow/AppMaths.h"
#include "app/log/Loging.h"
#include "app/store/DataStore.h"
#include "platform/core/Random.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/NumberText.h"

namespace vt {

namespace {

bool wholeCents(double value) { return std::isfinite(value) && value == std::floor(value); }

// The game a key of the open round names: "open.<game>" or "owed.<game>", with ".<field>" after.
std::string gameOf(const std::string& key) {
  const auto start = key.find('.') + 1;
  return key.substr(start, key.find('.', start) - start);
}

bool isMark(const std::string& key) { return key.find('.', key.find('.') + 1) == std::string::npos; }

}  // namespace

std::vector<std::string> AppMaths::roundRecordKeys() const {
  std::vector<std::string> keys;
  for (const std::string& key : _data->localData().keys())
    if (key == ROUND_OWES_KEY || key == ROUND_JACKPOT_KEY || key.starts_with("open.") || key.starts_with("owed."))
      keys.push_back(key);
  return keys;
}

std::vector<std::string> AppMaths::gamesOwingPlay() const {
  std::vector<std::string> games;
  if (const GameFlowRow* row = resultsForGame(defaultGameName()))
    for (const auto& [result, next] : *row)
      if (next != defaultGameName() && std::find(games.begin(), games.end(), next) == games.end()) games.push_back(next);
  games.push_back(defaultGameName());
  return games;
}

// Built as the flow builds it, with the level count the flow gives every maths.
std::shared_ptr<GameMaths> AppMaths::checkingMaths(const std::string& game, Money bonus) {
  auto maths = buildMaths(game, Money(_startingBalance), bonus, startingJackpots());
  maths->setMaxNumGameLevels(maxNumOfGameLevels());
  return maths;
}

std::string AppMaths::refusedRoundRecord() {
  const std::vector<std::string> keys = roundRecordKeys();
  if (keys.empty()) return {};
  // The maths built to ask draw from a source of their own: the game's draws stay as they were.
  ScopedRandom own(std::make_shared<SeededRandom>(0));
  const std::vector<std::string> games = gamesOwingPlay();
  for (const std::string& key : keys) {
    if (key == ROUND_OWES_KEY || key == ROUND_JACKPOT_KEY) continue;
    if (std::find(games.begin(), games.end(), gameOf(key)) == games.end())
      return "\"" + key + "\" names a game that owes no play";
    const double mark = _data->readValue(key);
    if (isMark(key) && mark != 0 && mark != 1) return "\"" + key + "\" holds " + numberText(mark);
  }
  const auto slots = checkingMaths(defaultGameName(), Money::zero);
  const double balance = _startingBalance;
  // What a game the default game leads to is played for: a stake the default game hands on, or the
  // round's win (the gamble), which the balance holds already.
  const Money bonusStake(std::max(slots->largestStake().value(), balance));
  double largestOwed = slots->largestWin(slots->largestStake()).value();
  for (const std::string& game : games) {
    const bool isDefault = game == defaultGameName();
    if (!isDefault) largestOwed = std::max(largestOwed, checkingMaths(game, bonusStake)->largestWin(bonusStake).value());
    if (_data->readValue(owedKey(game)) == 1) {
      const double stake = _data->readValue(owedKey(game) + STAKE_FIELD);
      if (isDefault || !std::isfinite(stake) || !slots->handsOnStake(Money(stake)))
        return game + " is owed for a stake of " + numberText(stake) + ", which no round hands on";
    }
    if (_data->readValue(openKey(game)) != 1) continue;
    const std::string prefix = openKey(game) + ".";
    const auto field = [&](const std::string& name) { return _data->readValue(prefix + name); };
    const double stake = field(OWED_STAKE_FIELD);
    if (!isDefault && (!std::isfinite(stake) || !slots->handsOnStake(Money(stake))))
      return game + " was played for a stake of " + numberText(stake) + ", which no round hands on";
    const auto maths = isDefault ? slots : checkingMaths(game, Money(stake));
    if (const std::string why = maths->refusedOwedPlay(field); !why.empty()) return "the play " + game + " owes: " + why;
  }

  const double jackpot = _data->readValue(ROUND_JACKPOT_KEY);
  if (!std::isnan(jackpot) && !(wholeCents(jackpot) && jackpot >= 0 && jackpot <= Money::MAX_EXACT_CENTS))
    return "a jackpot of " + numberText(jackpot);
  const double owes = _data->readValue(ROUND_OWES_KEY);
  if (std::isnan(owes)) return {};
  if (!wholeCents(owes)) return "the round owes " + numberText(owes) + ", not a whole number of cents";
  // A loss takes back a win the balance holds; a win is no more than a round can pay, a jackpot on top.
  if (owes < -balance) return "the round takes " + numberText(-owes) + " from a balance of " + numberText(balance);
  const double most = largestOwed + (std::isnan(jackpot) ? 0 : jackpot);
  if (owes > most) return "the round owes " + numberText(owes) + ", more than a round can pay (" + numberText(most) + ")";
  return {};
}

void AppMaths::setAsideRoundRecord(const std::string& reason) {
  const std::vector<std::string> keys = roundRecordKeys();
  if (keys.empty()) return;
  _data->setAside(keys, reason);
}

void AppMaths::discardOpenRound() {
  if (!_data || roundRecordKeys().empty()) return;
  Loging::log("A fresh start: the round records an earlier run left are kept aside in the store and not booked");
  setAsideRoundRecord("left by an earlier run before a fresh start");
}

}  // namespace vt
