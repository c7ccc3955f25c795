/*
 * Runs the chain of games: one maths object is current at a time, and its events drive everything
 * here. When it reports a finished game, the flow row picks the next game by result name,
 * loadMaths builds that game's maths and carries balance, stake, jackpots and level over, and the
 * event is then passed on to the outside. Balance changes move the game level and go to the store,
 * while a poll timer retries failed saving and lets the jackpots drift. load() must come first, as
 * it makes both the timer and the first maths.
 */
#include "app/flow/AppMaths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "app/events/BalanceChangedEvent.h"
#include "app/events/BetFinishedEvent.h"
#include "app/events/BetHistoryEvent.h"
#include "app/events/GameFinishedEvent.h"
#include "app/events/SaveStateEvent.h"
#include "app/events/StakeChangedEvent.h"
#include "app/log/Loging.h"
#include "app/store/DataStore.h"
#include "app/strings/ReadAppStrings.h"
#include "platform/text/NumberText.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"

namespace vt {

AppMaths::AppMaths(std::string defaultGame, double initialBalance, std::shared_ptr<DataStore> data)
    : _stringsLoader(std::make_shared<ReadAppStrings>()),
      _currentGame(defaultGame),
      _defaultGame(defaultGame),
      _startupDefaultGame(defaultGame),
      _startingBalance(initialBalance),
      _data(std::move(data)) {}

AppMaths::~AppMaths() {
  // The listeners capture this object, and the maths is shared and may outlive it, so they must go
  // first.
  if (_currentMaths) unhockEvents(*_currentMaths);
  if (_stringsLoader) _stringsLoader->removeListenersOf(this);
}

// --- start ---------------------------------------------------------------------------------------

void AppMaths::load() {
  // The poll timer is made here rather than in the constructor, where a subclass's interval could
  // not be read yet.
  if (!_pollTimer) {
    _pollTimer = std::make_unique<Timer>(pollInterval(), 0);
    _pollTimer->addEventListener(Timer::TIMER, [this](Event&) { pollEvent(); }, {this, "poll"});
  }
  {
    // The batch has its own scope because followSaving below must run after the batch has closed.
    DataStore::Batch batch(_data);
    loadMaths(Money::zero, {});
    Event complete(COMPLETE);
    dispatchEvent(complete);
    // Raised after COMPLETE, so a listener that sets itself up on COMPLETE still gets these first
    // status events.
    _currentMaths->raiseStatusEvents();
  }
  if (_data && followSaving()) _currentMaths->raiseStatusEvents();
  _pollTimer->start();
}

void AppMaths::translationsLoad() {
  // With nothing to load the answer comes inside this very call, so a caller must be listening
  // before it calls.
  if (_translationFile.empty() || !_stringsLoader) {
    Event done(TRANSLATIONS_DONE);
    dispatchEvent(done);
    return;
  }
  // A failed read ends the same way as a good one: the application goes on either way.
  for (const auto* type : {&IReadAppStrings::APP_STRINGS_LOADED, &IReadAppStrings::APP_STRINGS_IO_ERROR})
    _stringsLoader->addEventListener(*type, [this](Event&) { translationsDone(); }, {this, "translations"});
  _stringsLoader->loadXMLFile(_translationFile);
}

void AppMaths::translationsDone() {
  _stringsLoader->removeListenersOf(this);
  Event done(TRANSLATIONS_DONE);
  dispatchEvent(done);
}

// --- listening to the current maths ----------------------------------------------------------------

void AppMaths::hockEvents(GameMaths& maths) {
  // Each listener is registered with this object as owner, which lets unhockEvents drop them all
  // with one call.
  maths.addEventListener(GameFinishedEvent::GAME_FINISHED, [this](Event& e) { gameFinished(e); }, {this, "finished"});
  maths.addEventListener(BalanceChangedEvent::BALANCE_CHANGED, [this](Event& e) { balanceChanged(e); },
                         {this, "balance"});
  maths.addEventListener(StakeChangedEvent::STAKE_CHANGED, [this](Event& e) { dispatchEvent(*e.clone()); },
                         {this, "stake"});
  maths.addEventListener(REQUEST_SPIN, [this](Event&) { _betSinceLastPoll = _isInBet = true; }, {this, "spin"});
  maths.addEventListener(GameMaths::WIN_DECIDED, [this](Event&) { saveDecision(); }, {this, "decided"});
  // Only the bet flag is cleared; _betSinceLastPoll stays set until the next poll.
  maths.addEventListener(GameMaths::ROUND_CALLED_OFF, [this](Event&) { _isInBet = false; }, {this, "calledOff"});
  maths.addEventListener(SaveStateEvent::SERVER_SAVE_STATE, [](Event&) {}, {this, "save"});
}

void AppMaths::unhockEvents(GameMaths& maths) { maths.removeListenersOf(this); }

// --- a game has finished ---------------------------------------------------------------------------

// The end of a game is one write: the credit, what the shell keeps after the switch, and the record
// of a bonus game that begins (its stake and its deal), so that it comes back as it was dealt.
// Once it is written (or not), the next game's maths knows whether the store keeps its record.
void AppMaths::gameFinished(Event& event) {
  {
    DataStore::Batch batch(_data);
    finishGame(event);
  }
  if (_data) followSaving();
}

void AppMaths::finishGame(Event& event) {
  const auto& e = event.as<GameFinishedEvent>();
  const std::string& result = e.results();
  if (result == "BigWin") _lastResultWasBigWin = true;
  // Adds up the wins of all games in a round until roundOver clears it. winCapReached compares
  // this sum with the cap, so it must include the new win before the caps are asked about below.
  _totalWin = _totalWin + e.totalWin();
  _lastWin = e.totalWin();
  // Keeps the finishing maths alive through this call even once it is replaced.
  const std::shared_ptr<GameMaths> finishing = _currentMaths;
  finishing->setWinIsCapped(baseWinIsCapped() || bonusWinIsCapped());

  const std::string game = _currentGame;
  const GameFlowRow* row = resultsForGame(game);
  if (!row) Loging::fail("No game flow row for game " + game + " (result " + result + ")");
  Loging::log("\n ---- " + game + " Game Finished with " + result + " result ----");
  _previousGame = game;

  // When the default game or the next one is a menu, the next game becomes the new default. The
  // lookup runs with the real result in either case, so a row needs an entry for every result its
  // game can report, even where a reached cap replaces that result further down.
  if (isMenuGame(defaultGameName()) || isMenuGame(nextGame(*row, game, result))) {
    _lastGameLevel = _currentGameLevel;
    _defaultGame = nextGame(*row, game, result);
    _isNewDefaultGame = true;
    _currentGame = _defaultGame;
  } else {
    _isNewDefaultGame = false;
    if (game == defaultGameName()) {
      _lastGameLevel = _currentGameLevel;
      // A capped base game repeats itself instead of opening the bonus its result names.
      _currentGame = baseWinIsCapped() ? game : nextGame(*row, game, result);
    } else {
      // A capped bonus game leaves by its "NoWin" entry, so its row needs one.
      _currentGame = nextGame(*row, game, bonusWinIsCapped() ? "NoWin" : result);
    }
  }

  // The win must be credited before loadMaths, which copies the balance from this maths into the
  // next one.
  finishing->addWin(e.totalWin());
  Loging::log(" Default game= " + defaultGameName() + ", currentGame= " + _currentGame +
              ", previousGame= " + _previousGame);
  Loging::log(" Result= " + result + " bonus = " + numberText(e.bonusWin().value()) +
              ", last Win= " + numberText(e.totalWin().value()));
  loadMaths(e.bonusWin(), e.resultsTable());
  // Passed on only now, so that listeners find the next game and its maths already in place.
  dispatchEvent(*event.clone());
  if (_currentMaths && !isDefaultGame()) saveBalance(_currentMaths->balance().value());
}

std::string AppMaths::nextGame(const GameFlowRow& row, const std::string& game, const std::string& result) const {
  const auto found = row.find(result);
  if (found == row.end()) Loging::fail("No game flow entry for game " + game + " and result " + result);
  return found->second;
}

// --- building the next maths -----------------------------------------------------------------------

void AppMaths::loadMaths(Money bonus, const std::any& resultsTable) {
  const std::shared_ptr<GameMaths> old = _currentMaths;
  const Money balance = old ? old->balance() : startingMoney();
  const std::vector<Money> jackpots = currentJackpots();
  // The bonus is the stake of a bonus game; the default game starts without one.
  if (_currentGame == defaultGameName()) bonus = Money::zero;
  if (old) unhockEvents(*old);

  std::optional<Money> stake = old ? old->totalStake() : std::nullopt;
  std::int32_t lines = old ? old->betLines() : 0;
  // A slot bet known to the old maths goes before its own stake and lines, so a bonus game in
  // between does not replace the slot's bet.
  if (old && old->slotTotalBet()) {
    stake = old->slotTotalBet();
    lines = old->slotLines();
  }

  auto next = buildMaths(_currentGame, balance, bonus, jackpots);
  if (stake) {
    next->setTotalStake(stake);
    next->setBetLines(lines);
  }

  // The old maths may still be inside its own gameResult: it is freed at the end of the tick.
  if (old) Scheduler::current().keepAlive(old);
  // Must be set before gameLevelSet below, which works on the current maths.
  _currentMaths = next;
  handOverOwedPlay(*next);
  // Without a store the record counts as kept.
  next->setRecordKept(!_data || !_data->savingFails());
  if (isDefaultGame()) next->setWinIsCapped(baseWinIsCapped() || bonusWinIsCapped());
  next->setIsDefaultGame(isDefaultGame());
  next->setLastGameResultsTable(resultsTable);
  gameLevelSet();
  next->setLastGameLevel(_lastGameLevel);
  Loging::log(" AT CREATE MATHS ** last Game Level = " + std::to_string(_lastGameLevel) +
              ", Num of game levels = " + std::to_string(maxNumOfGameLevels()));
  // Hooked last, so events raised while the new maths is being set up do not reach the handlers
  // here.
  hockEvents(*next);
}

// Every maths knows the game it runs, also the one handed back to a game that carries on.
std::shared_ptr<GameMaths> AppMaths::buildMaths(const std::string& game, Money balance, Money bonus,
                                                const std::vector<Money>& jackpots) {
  auto maths = createMaths(game, balance, bonus);
  if (!maths) Loging::fail("No maths could be made for game " + game);
  maths->setGameName(game);
  for (std::size_t i = 0; i < jackpots.size(); ++i)
    maths->updateProgressive(jackpots[i], 0, static_cast<std::int32_t>(i));
  return maths;
}

std::vector<Money> AppMaths::currentJackpots() const {
  // buildMaths puts these amounts into each new maths, so they survive the change of game; the
  // starting amounts serve only while there are none to carry on.
  if (_currentMaths && !_currentMaths->progressiveJackpots().empty()) return _currentMaths->progressiveJackpots();
  return startingJackpots();
}

// --- balance and level -----------------------------------------------------------------------------

// A change of level is written with the balance that brings it. A stake is put, not written: the
// outcome it pays for is drawn moments later, and the two are one decision, written together
// (a run that ends in between never took the stake).
void AppMaths::balanceChanged(Event& event) {
  const double balance = event.as<BalanceChangedEvent>().balance().value();
  DataStore::Values values;
  // Levels stand still in bonus games and during free spins.
  if (isDefaultGame() && _currentMaths->freeSpins() == 0) {
    // One large win can climb several levels. With thresholds of 100, 500 and 2000 for levels 1 to
    // 3, a balance of 600 takes level 0 to 2. This loop never lowers the level.
    while (_currentGameLevel < maxNumOfGameLevels()) {
      const auto threshold = levelToBalance(_currentGameLevel + 1);
      // A level the table lacks is never reached, whatever the balance.
      if (!threshold || !(*threshold <= balance)) break;
      ++_currentGameLevel;
    }
    // After a loss the level is the balance's, stored plainly; otherwise the highest one reached.
    const bool reset = _lastWin.value() < 0;
    if (reset) resetGameLevel(balance);
    gameLevelSet();
    // NaN stands for no stored level, and the current one is then written.
    const double stored = _data ? _data->readValue(GAME_LEVEL_KEY) : 0;
    if (reset || std::isnan(stored) || _currentGameLevel > stored) values.emplace_back(GAME_LEVEL_KEY, _currentGameLevel);
  }
  Loging::log(" Balanced changed to " + numberText(balance) + ", current Game Level = " +
              std::to_string(_currentGameLevel));
  if (_data) {
    const DataStore::Values record = balanceRecord(balance);
    values.insert(values.end(), record.begin(), record.end());
    if (_currentMaths->owesStake())
      _data->stage(values);
    else
      _data->saveValues(values);
    followSaving();
  }
  dispatchEvent(*event.clone());
}

// Restores both levels here first, then copies them into the maths, without an event or a write.
void AppMaths::putBackLevel(const LevelState& before) {
  _currentGameLevel = before.current;
  _lastGameLevel = before.last;
  if (!_currentMaths) return;
  _currentMaths->setLastGameLevel(_lastGameLevel);
  gameLevelSet();
}

// Counts up from 0 on every call, so unlike the loop in balanceChanged the result can be lower
// than the current level.
std::int32_t AppMaths::levelOf(double balance) const {
  std::int32_t level = 0;
  while (level < maxNumOfGameLevels()) {
    const auto threshold = levelToBalance(level + 1);
    if (!threshold || !(*threshold <= balance)) break;
    ++level;
  }
  return level;
}

void AppMaths::resetGameLevel(double balance) {
  const std::int32_t level = levelOf(balance);
  _currentGameLevel = _lastGameLevel = level;
  _currentMaths->setLastGameLevel(level);
  Loging::log(" Game Level Reset to " + std::to_string(level));
}

// The level normally goes from here to the maths; with useLevelFromGame it is taken from the maths
// instead, before the limits are worked out from it.
void AppMaths::gameLevelSet(bool useLevelFromGame) {
  GameMaths& maths = *_currentMaths;
  constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
  maths.setMaxNumGameLevels(maxNumOfGameLevels());
  if (useLevelFromGame)
    _currentGameLevel = maths.gameLevel();
  else
    maths.setGameLevel(_currentGameLevel);
  maths.setCurrentGameLevelMaxBalance(levelToBalance(_currentGameLevel + 1).value_or(NONE));
  // A band begins one above its own threshold and ends at the next: with 500 for level 2 and 2000
  // for level 3, level 2 runs from 501 to 2000. An unknown threshold is NaN, and adding 1 leaves
  // it NaN.
  maths.setCurrentGameLevelMinBalance(levelToBalance(_currentGameLevel).value_or(NONE) + 1);
  maths.setPreviousGameLevelMaxBalance(levelToBalance(_lastGameLevel + 1).value_or(NONE));
  maths.setPreviousGameLevelMinBalance(levelToBalance(_lastGameLevel).value_or(NONE) + 1);
  const auto& descriptions = gameLevelDescriptions();
  const auto index = static_cast<std::size_t>(_currentGameLevel);
  maths.setGameLevelDesc(_currentGameLevel >= 0 && index < descriptions.size() ? descriptions[index] : TString());
}

std::optional<double> AppMaths::levelToBalance(std::int32_t level) const {
  // With a single level the threshold is the largest double, which no ordinary balance reaches, so
  // the level stays 0.
  if (maxNumOfGameLevels() <= 1) return std::numeric_limits<double>::max();
  const auto& table = levelTable();
  const auto found = table.find(std::clamp(level, 0, maxNumOfGameLevels()));
  if (found == table.end()) return std::nullopt;
  return found->second;
}

std::int32_t AppMaths::maxNumOfGameLevels() const {
  // Five entries, levels 0 to 4, give 4. The size is cast before the subtraction so that an empty
  // table gives -1, raised to 1, and not a huge unsigned number.
  return std::max<std::int32_t>(1, static_cast<std::int32_t>(levelTable().size()) - 1);
}

// --- rounds, poll, cap -----------------------------------------------------------------------------

void AppMaths::roundOver() {
  // The event takes the total before it is cleared, and the round still counts as running while
  // listeners handle it.
  BetFinishedEvent finished(_totalWin);
  dispatchEvent(finished);
  _isInBet = false;
  _totalWin = Money::zero;
  _lastResultWasBigWin = false;
}

// While saving fails the store is tried again at each poll; a slot screen between rounds shows its
// controls again (or off) as soon as that changes.
void AppMaths::pollEvent() {
  if (_data && _data->savingFails()) {
    _data->retry();
    if (followSaving() && !_isInBet) _currentMaths->raiseStatusEvents();
  }
  updateFakeJackpot();
  // The mark outlasts the bet until the first poll after its end.
  if (!_isInBet) _betSinceLastPoll = false;
}

void AppMaths::updateFakeJackpot() {
  // Jackpots do not drift during a bet.
  if (_isInBet || !_currentMaths) return;
  const double totalBet = _currentMaths->slotTotalBet().value_or(Money::zero).value();
  // A copy, since the loop changes the amounts in the maths as it goes.
  const auto jackpots = _currentMaths->progressiveJackpots();
  for (std::size_t i = 0; i < jackpots.size(); ++i) {
    // Rounds to the nearest whole amount: a draw of 0.4 with a largest drift of 6 gives 2.4, so 2.
    const double increment = std::floor(Random::shared().next() * largestDrift(Money(totalBet)).value() + 0.5);
    _currentMaths->updateProgressive(jackpots[i] + Money(increment), pollInterval(),
                                     static_cast<std::int32_t>(i));
  }
}

bool AppMaths::winCapReached(bool inDefaultGame) const {
  // The cap is read from the current maths, so the question is answered only for the kind of game
  // now running.
  if (!_currentMaths || isDefaultGame() != inDefaultGame) return false;
  const auto cap = _currentMaths->cappedWin();
  // No cap means never reached; a total equal to the cap counts as reached.
  return cap && _totalWin >= *cap;
}

void AppMaths::bettingHistoryResponse(const std::string& history) {
  BetHistoryEvent event(history);
  dispatchEvent(event);
}

void AppMaths::dispose() {
  if (_currentMaths) {
    unhockEvents(*_currentMaths);
    // The caller may be inside this maths, so the scheduler holds it a little longer. installed()
    // can give null, and then the maths is simply released.
    if (auto* scheduler = Scheduler::installed()) scheduler->keepAlive(_currentMaths);
    _currentMaths.reset();
  }
  if (_pollTimer) {
    _pollTimer->removeListenersOf(this);
    _pollTimer->stop();
  }
}

}  // namespace vt
