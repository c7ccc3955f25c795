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

// A round other than a series (which is played at its own level) was played at the level the
// store holds (a level is written with the balance that brings it, and it only drops with a lost
// gamble, to the balance's), or, without one, at the level the balance gives.
std::int32_t AppMaths::storedLevel() const {
  const double stored = _data->readValue(GAME_LEVEL_KEY);
  if (wholeCents(stored) && stored >= 0 && stored <= maxNumOfGameLevels()) return static_cast<std::int32_t>(stored);
  return levelOf(_startingBalance);
}

// A bet the level offers, or one kept from a higher level after a lost gamble dropped the level to
// the balance's: that one the balance paid, so it is below the balance of the next level up.
Money AppMaths::mostBetAt(std::int32_t level, GameMaths& slots) {
  double most = slots.largestStakeAt(level).value();
  if (const auto next = levelToBalance(level + 1); next && level + 1 <= maxNumOfGameLevels()) most = std::max(most, *next);
  return Money(std::min(most, slots.largestStake().value()));
}

// A named jackpot is the pool the store holds beside it (written with the decision), with the
// drift one poll adds to it at the most a round stakes.
std::string AppMaths::refusedJackpot(Money mostBet) const {
  const double jackpot = _data->readValue(ROUND_JACKPOT_KEY);
  if (std::isnan(jackpot)) return {};
  if (!(wholeCents(jackpot) && jackpot >= 0 && jackpot <= Money::MAX_EXACT_CENTS)) return "a jackpot of " + numberText(jackpot);
  const double held = _data->readValue(PROGRESSIVE_KEY);
  const double pool = (std::isnan(held) ? startingJackpots().front().value() : held) + largestDrift(mostBet).value();
  if (jackpot > pool) return "a jackpot of " + numberText(jackpot) + ", more than the pool the store held (" + numberText(held) + ")";
  return {};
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
  // Each game's own record first, on the terms its tables offer; then the record as a whole, at
  // the level it was played at: a series' own, or the stored one.
  const bool seriesOpen = _data->readValue(openKey(defaultGameName())) == 1;
  if (seriesOpen)
    if (const std::string why = slots->refusedOwedPlay(openRecordOf(defaultGameName())); !why.empty())
      return "the play " + defaultGameName() + " owes: " + why;
  const auto series = seriesOpen ? slots->owedPlayTerms(openRecordOf(defaultGameName())) : std::nullopt;
  const std::int32_t level = series ? series->level : storedLevel();
  const Money mostBet = mostBetAt(level, *slots);
  const std::string atLevel = " at level " + std::to_string(level);
  const double balance = _startingBalance;
  double largestOwed = slots->largestWinAt(level, mostBet).value();
  // What a game the default game leads to is played for: a stake a spin hands on, or the round's
  // win (the gamble, at a round's end), which the balance holds already. Inside a series it is
  // what a spin on the series' own bet hands on.
  const Money handedOn = slots->largestHandedOn(level, mostBet);
  Money playedFor(std::max(handedOn.value(), balance));
  if (series) {
    const Money bet = series->totalBet;
    if (bet > mostBet) return "a series on a total bet of " + numberText(bet.value()) + ", more than a round" + atLevel + " stakes";
    largestOwed = slots->largestWinAt(level, bet).value();
    playedFor = slots->largestHandedOn(level, bet);
  }
  const auto handsOn = [&](double stake) {
    return std::isfinite(stake) && slots->handsOnStake(Money(stake)) && stake <= handedOn.value();
  };
  for (const std::string& game : games) {
    if (game == defaultGameName()) continue;
    const bool owed = _data->readValue(owedKey(game)) == 1, open = _data->readValue(openKey(game)) == 1;
    if (owed) {
      const double stake = _data->readValue(owedKey(game) + STAKE_FIELD);
      if (!handsOn(stake)) return game + " is owed for a stake of " + numberText(stake) + ", which no round" + atLevel + " hands on";
    }
    // A game over owes no play, and its win may wait for its booking.
    if (!open) {
      largestOwed = std::max(largestOwed, checkingMaths(game, playedFor)->largestWin(playedFor).value());
      continue;
    }
    const double stake = openRecordOf(game)(OWED_STAKE_FIELD);
    if (!handsOn(stake)) return game + " was played for a stake of " + numberText(stake) + ", which no round" + atLevel + " hands on";
    const auto maths = checkingMaths(game, Money(stake));
    if (const std::string why = maths->refusedOwedPlay(openRecordOf(game)); !why.empty()) return "the play " + game + " owes: " + why;
    largestOwed = std::max(largestOwed, maths->largestWin(Money(stake)).value());
  }
  if (_data->readValue(owedKey(defaultGameName())) == 1) return defaultGameName() + " is owed, which no round hands on";

  if (const std::string why = refusedJackpot(mostBet); !why.empty()) return why;
  const double jackpot = _data->readValue(ROUND_JACKPOT_KEY);
  const double owes = _data->readValue(ROUND_OWES_KEY);
  if (std::isnan(owes)) return {};
  if (!wholeCents(owes)) return "the round owes " + numberText(owes) + ", not a whole number of cents";
  // A loss takes back a win the balance holds; a win is no more than a round can pay, a jackpot on top.
  if (owes < -balance) return "the round takes " + numberText(-owes) + " from a balance of " + numberText(balance);
  const double most = largestOwed + (std::isnan(jackpot) ? 0 : jackpot);
  if (owes > most)
    return "the round owes " + numberText(owes) + ", more than a round" + atLevel + " can pay (" + numberText(most) + ")";
  return {};
}

// The value the jackpot starts again from, as the default game gives it.
Money AppMaths::restartedJackpot() {
  ScopedRandom own(std::make_shared<SeededRandom>(0));
  return checkingMaths(defaultGameName(), Money::zero)->jackpotRestart().value_or(startingJackpots().front());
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
