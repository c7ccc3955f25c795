#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/flow/GameFlowTable.h"
#include "app/maths/GameMaths.h"
#include "app/money/Money.h"
#include "app/strings/IReadAppStrings.h"
#include "app/strings/TString.h"
#include "platform/core/EventDispatcher.h"

namespace vt {

class DataStore;
class Event;
class Timer;

// The application-level state machine of play. It owns the maths of the current game; when a game
// reports its result it looks the next game up in the flow table, credits the win, builds the next
// game's maths and carries the balance, stake, lines and jackpots into it. It keeps the game level
// in step with the balance, keeps the round's total win, lets the jackpots drift on a poll timer and
// saves the balance and level. Every table and number comes from overridable operations; a
// subclass supplies the application's own.
//
// Event order: a listener of this object sees the credit's "BALANCE_CHANGED" first and the
// "GAME_FINISHED" after it, and by then `gameName` and `maths` already describe the next game.
class AppMaths : public EventDispatcher {
 public:
  static inline const std::string BET_STARTED = "BET_STARTED";
  static inline const std::string TRANSLATIONS_DONE = "TRANSLATIONS_DONE";
  static inline const std::string JACKPOT_WON_ELSEWHERE = "JACKPOT_WON_ELSEWHERE";
  static inline const std::string COMPLETE = "complete";
  // Raised by the slot maths when a spin starts.
  static inline const std::string REQUEST_SPIN = "REQUEST_SPIN";
  // The store keys of the balance and of what the open round owes it (`owed` of the maths).
  static inline const std::string BALANCE_KEY = "balance";
  static inline const std::string ROUND_OWES_KEY = "roundOwes";
  static inline const std::string PROGRESSIVE_KEY = "progressive";
  static inline const std::string GAME_LEVEL_KEY = "gameLevel";
  // The pool a decided jackpot pays, kept while the round owes it: a person reading the store can
  // see it, and the win the round owes is checked against it at the next start.
  static inline const std::string ROUND_JACKPOT_KEY = "roundJackpot";

  AppMaths(std::string defaultGame, double initialBalance = 10000, std::shared_ptr<DataStore> data = nullptr);
  ~AppMaths() override;

  // Store keys of the play a round still owes (see GameMaths::owedPlay). "open.<game>" is 1 while
  // the game's own record, "open.<game>.<field>", holds play it owes; "owed.<game>" is 1 while an
  // outcome of another game has decided that this game is owed and it has not yet begun, with the
  // stake it is played for in "owed.<game>.stake".
  static std::string openKey(const std::string& game) { return "open." + game; }
  static std::string owedKey(const std::string& game) { return "owed." + game; }
  static inline const std::string STAKE_FIELD = ".stake";
  // The field of a game's own record that holds the stake it is played on.
  static inline const std::string OWED_STAKE_FIELD = "stake";

  // Called once the maths factories are in place and before `load`, on a start that continues
  // from a stored balance (the one this object was made with): takes back the round the last run
  // left open, once its record has passed the check against the games' tables (a record that
  // fails is kept aside and nothing of it is booked). What the round had decided but not credited
  // (or a stake whose outcome was never drawn) is booked at once, in one write. The play it still
  // owes comes back on screen through the games' own paths: the first maths of the default game
  // takes back its free-spin series and starts inside it by itself, or first reports the result
  // that leads to the bonus game owed, whose maths takes back its deal and picks, made again by
  // its screen (see handOverOwedPlay). The records stay in the store until the games rewrite
  // them, so an interruption of the resumed round is one like any other.
  void settleOpenRound();
  // On a fresh start (nothing stored, or a balance that cannot be right): every round record an
  // earlier run left is kept aside and never booked.
  void discardOpenRound();

  // --- read accessors --------------------------------------------------------------------------
  std::int32_t gameLevel() const { return _currentGameLevel; }
  std::int32_t lastGameLevel() const { return _lastGameLevel; }
  void setLastGameLevel(std::int32_t level) { _lastGameLevel = level; }
  bool lastResultWasBigWin() const { return _lastResultWasBigWin; }
  const std::string& gameName() const { return _currentGame; }
  bool isStartupDefaultGame() const { return _currentGame == _startupDefaultGame; }
  const std::shared_ptr<GameMaths>& maths() const { return _currentMaths; }
  Money totalWin() const { return _totalWin; }
  bool isDefaultGame() const { return _currentGame == defaultGameName(); }
  bool lastWasDefaultGame() const { return _previousGame == defaultGameName(); }
  bool isNewBonusGame() const { return !lastWasDefaultGame() && _currentGame != _previousGame; }
  bool isNewDefaultGame() const { return _isNewDefaultGame; }
  bool isInBet() const { return _isInBet; }
  bool betSinceLastPoll() const { return _betSinceLastPoll; }
  const std::string& translationFile() const { return _translationFile; }
  void setTranslationFile(std::string file) { _translationFile = std::move(file); }
  bool baseWinIsCapped() const { return winCapReached(true); }
  bool bonusWinIsCapped() const { return winCapReached(false); }

  // --- operations ------------------------------------------------------------------------------
  // Builds the first maths, raises "complete" and the first status events, starts the poll.
  void load();
  // Reads the translation file; "TRANSLATIONS_DONE" follows whether it was read or not.
  void translationsLoad();
  void roundOver();
  void gameLevelSet(bool useLevelFromGame = false);
  // The level as the balance has brought it, to be put back with a balance that the store did not
  // take (a refused free-coin credit): a level change goes with the balance that brings it.
  struct LevelState {
    std::int32_t current = 1;
    std::int32_t last = 1;
  };
  LevelState levelState() const { return {_currentGameLevel, _lastGameLevel}; }
  void putBackLevel(const LevelState& before);
  void forcePoll() { pollEvent(); }
  void dispose();

  // Server vocabulary; there is no server.
  void bettingHistoryRequest() {}
  void bettingHistoryResponse(const std::string& history);
  void abortBet() { _isInBet = false; }
  void continueBet() {}

  // --- data operations a subclass overrides ----------------------------------------------------
  virtual std::int32_t pollInterval() const { return 3000; }
  // The balance from which a level applies; none for a level the table lacks.
  virtual std::optional<double> levelToBalance(std::int32_t level) const;
  virtual std::int32_t maxNumOfGameLevels() const;
  virtual const std::vector<TString>& gameLevelDescriptions() const;
  virtual bool isMenuGame(const std::string& game) const;
  virtual std::vector<Money> startingJackpots() const { return {Money(50000), Money(3000)}; }
  // The most one poll can add to a jackpot at a total bet.
  virtual Money largestDrift(Money totalBet) const { return Money(5000 + 5 * totalBet.value()); }
  virtual const GameFlowRow* resultsForGame(const std::string& game) const;
  virtual std::shared_ptr<GameMaths> createMaths(const std::string& game, Money balance, Money bonus);
  virtual void updateFakeJackpot();

  virtual const std::string& defaultGameName() const { return _defaultGame; }
  Money startingMoney() const { return Money(_startingBalance); }
  std::vector<Money> currentJackpots() const;

 protected:
  const std::shared_ptr<DataStore>& data() const { return _data; }
  std::shared_ptr<IReadAppStrings>& stringsLoader() { return _stringsLoader; }
  void pollEvent();

  // The generic tables, replaced by the subclass's own.
  virtual const std::map<std::int32_t, double>& levelTable() const;

 private:
  void hockEvents(GameMaths& maths);
  void unhockEvents(GameMaths& maths);
  void gameFinished(Event& event);
  void finishGame(Event& event);
  void balanceChanged(Event& event);
  void loadMaths(Money bonus, const std::any& resultsTable);
  // A new maths for `game` with its name set and the jackpots in order.
  std::shared_ptr<GameMaths> buildMaths(const std::string& game, Money balance, Money bonus,
                                        const std::vector<Money>& jackpots);
  void resetGameLevel(double balance);
  // The level a balance gives.
  std::int32_t levelOf(double balance) const;
  void translationsDone();
  std::string nextGame(const GameFlowRow& row, const std::string& game, const std::string& result) const;
  bool winCapReached(bool inDefaultGame) const;
  // The balance and what the round owes, written together so that a win is never held twice.
  void saveBalance(double balance);
  std::vector<std::pair<std::string, double>> balanceRecord(double balance) const;
  // What an outcome has decided: the win the round owes and a won jackpot's new start.
  void saveDecision();
  // Tells the current maths whether the store keeps its record now (see GameMaths::recordKept);
  // whether that changed.
  bool followSaving();
  // What the current game's round owes beyond the balance: its decided win and its owed play.
  std::vector<std::pair<std::string, double>> roundRecord() const;
  // The game other than `game` and the default game that `result` of `game` leads to, if any.
  std::optional<std::string> gameLedTo(const std::string& game, const std::string& result) const;
  // The play a start takes back: the default game's series, and a bonus game owed (begun: with its
  // picks), with the stake it is played for; handed to the maths as the flow builds them.
  struct Resume {
    bool series = false;
    std::string bonusGame;
    bool bonusBegun = false;
    Money bonusStake;
    bool defaultHandedOver = false;
  };
  void handOverOwedPlay(GameMaths& maths);
  // The fields of the play a game's record says it owes ("open.<game>.<field>"), as the store holds them.
  GameMaths::RecordField openRecordOf(const std::string& game) const;
  // A result of the default game that leads to `game`.
  std::optional<std::string> resultLeadingTo(const std::string& game) const;
  // The check of the record (AppMathsRoundCheck.cpp): its keys, the games that may owe play (the
  // games the default game leads to, then the default game), a maths built to ask, and why the
  // record cannot be right (empty when it can).
  std::vector<std::string> roundRecordKeys() const;
  std::vector<std::string> gamesOwingPlay() const;
  std::shared_ptr<GameMaths> checkingMaths(const std::string& game, Money bonus);
  std::string refusedRoundRecord();
  void setAsideRoundRecord(const std::string& reason);
  // The bounds of the record at its own level: the level a round other than a series was played
  // at, the most a round there can stake (a bet the level offers, or one a lost gamble kept that
  // the balance could pay), and why a named jackpot cannot be the pool the store held.
  std::int32_t storedLevel() const;
  Money mostBetAt(std::int32_t level, GameMaths& slots);
  std::string refusedJackpot(Money mostBet) const;
  // The value the first jackpot starts again from once a start books a won one.
  Money restartedJackpot();

  std::shared_ptr<IReadAppStrings> _stringsLoader;
  std::string _translationFile;
  std::string _currentGame;
  std::string _previousGame;
  std::shared_ptr<GameMaths> _currentMaths;
  std::string _defaultGame;
  std::string _startupDefaultGame;
  bool _isNewDefaultGame = false;
  double _startingBalance;
  bool _lastResultWasBigWin = false;
  std::int32_t _currentGameLevel = 1;
  std::int32_t _lastGameLevel = 1;
  bool _isInBet = false;
  bool _betSinceLastPoll = false;
  std::unique_ptr<Timer> _pollTimer;
  std::shared_ptr<DataStore> _data;
  std::optional<Resume> _resume;
  Money _totalWin;
  Money _lastWin;
};

}  // namespace vt
