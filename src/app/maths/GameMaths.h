#pragma once
#include <any>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/money/Money.h"
#include "app/strings/TString.h"
#include "platform/core/EventDispatcher.h"

namespace vt {

// The model behind one game or screen: the balance (changed only here, each change announced with
// "BALANCE_CHANGED"), the stake and lines carried from the previous game, the level data pushed in
// by the application maths, the progressive jackpots and the free coins on offer. A game ends by
// reporting a result name through gameResult, which raises "GAME_FINISHED". One object lasts one
// game; the slot and pick maths extend it.
class GameMaths : public EventDispatcher {
 public:
  static inline const Money DEMO_MONEY{1000};
  // Raised when an outcome decides what the open round owes the balance (see `owed`).
  static inline const std::string WIN_DECIDED = "WIN_DECIDED";

  explicit GameMaths(Money balance);
  ~GameMaths() override = default;

  // --- balance ---------------------------------------------------------------------------------
  // The balance never passes the largest amount the store reads back (money held to the cent): a
  // credit that would is cut there, with a line in the log.
  static Money withinTheLargest(Money balance);
  Money balance() const { return _round.balance; }
  void addWin(Money win);
  void removeStake(Money stake);
  void addDemoMoney(Money amount = DEMO_MONEY);
  void serverSetsBalance(Money newBalance);
  virtual void collect();
  // Raises the balance event with no win; the slot maths adds its stake event.
  virtual void raiseStatusEvents();

  // --- the open round --------------------------------------------------------------------------
  // What the game's open round owes the balance beyond it: the stake while the outcome it paid
  // for is not drawn, then the win that an outcome has decided until the report credits it; zero
  // otherwise. Kept beside the balance, it lets a game that ends in between lose nothing.
  Money owed() const { return _round.owed; }
  // Whether what the round owes is a stake whose outcome is not drawn yet: the stake and the
  // outcome it pays for are then one decision, written together once the outcome is drawn.
  bool owesStake() const { return _round.owesStake; }
  // An outcome has decided the win `win` (negative for a loss) ahead of its report: the round
  // owes it from now on. `jackpotAfter`, for an outcome that takes the first jackpot, is the
  // value the jackpot starts again from; `result` is the result name the report will give.
  // Raises "WIN_DECIDED", and answers true, when that changes what is decided.
  bool decideWin(Money win, std::optional<Money> jackpotAfter = std::nullopt, std::string result = {});
  const std::optional<Money>& decidedJackpot() const { return _round.decidedJackpot; }
  // The value the first jackpot starts again from once it is won; none for a game without one.
  virtual std::optional<Money> jackpotRestart() const { return std::nullopt; }
  // The first jackpot as it stood when an outcome that takes it was decided: the pool it pays.
  Money jackpotPaid() const { return _round.jackpotPaid; }
  // The last decided win and its result name (empty while none names one); unlike `owed`, kept
  // after the report credits the win.
  Money decidedWin() const { return _round.decidedWin; }
  const std::string& decidedResult() const { return _round.decidedResult; }
  // The stake a report of `win` hands to the game its result leads to (without one, the win).
  virtual Money bonusStakeFor(Money win) const { return win; }

  // --- decisions the store did not take ------------------------------------------------------
  // Whether the store took the record of the round at its last write: false from a write that
  // failed until saving works again (the application maths says so after each write). A decision
  // whose record was not taken is not taken: the game goes back to what the round stood on
  // before it, shows nothing of it, and starts no other decision until the record is kept again.
  bool recordKept() const { return _recordKept; }
  void setRecordKept(bool kept) { _recordKept = kept; }
  // What the round stands on: the balance and what the round owes it, as read before a decision
  // and put back when its record was not taken (the balance is announced again when it changes).
  struct RoundState {
    Money balance;
    Money owed;
    bool owesStake = false;
    std::optional<Money> decidedJackpot;
    Money jackpotPaid;
    Money decidedWin;
    std::string decidedResult;
  };
  const RoundState& roundState() const { return _round; }
  void putBackRound(const RoundState& before);
  // Raised when a round that began is called off before anything of it was decided (a spin whose
  // stake and stops the store did not take): no round is in play.
  static inline const std::string ROUND_CALLED_OFF = "ROUND_CALLED_OFF";
  // Puts the round back to `before` and raises "ROUND_CALLED_OFF".
  void callOffRound(const RoundState& before);

  // --- play still owed -------------------------------------------------------------------------
  // Named numbers that describe play a game still owes; the application keeps them in the store
  // beside the balance, under keys of the game's own.
  using PlayRecord = std::vector<std::pair<std::string, double>>;
  // A field of a stored record by name; NaN when it is missing.
  using RecordField = std::function<double(const std::string&)>;
  // The play the game still owes beyond the outcomes it has decided (free spins not yet drawn,
  // picks not yet made), with the terms it is played on; empty when it owes none.
  virtual PlayRecord owedPlay() const { return {}; }
  // Takes back the owed play of a record that owedPlay wrote in an earlier run (and that has
  // passed refusedOwedPlay), to play it on screen: the game then starts by itself (autoStart).
  // Answers false, owing nothing, for a record it cannot use.
  virtual bool resumeOwedPlay(const RecordField& /*field*/) { return false; }
  // A result the game reports by itself as soon as it starts, with the stake it hands on: the
  // outcome of an earlier run that led to a game that run left owed.
  struct ResultAtStart {
    std::string result;
    Money stake;
  };
  void setResultAtStart(std::optional<ResultAtStart> owed) { _resultAtStart = std::move(owed); }
  const std::optional<ResultAtStart>& resultAtStart() const { return _resultAtStart; }

  // --- what a stored record may hold (asked of a maths built for the check: it may move its state)
  // Why a record of owed play cannot have been written by this game; empty when it can.
  virtual std::string refusedOwedPlay(const RecordField& /*field*/) { return "this game owes no play"; }
  // The largest stake one round of this game takes; zero for a game played for a stake handed to it.
  virtual Money largestStake() { return Money::zero; }
  // The same at one game level: the largest stake that level offers.
  virtual Money largestStakeAt(std::int32_t /*level*/) { return largestStake(); }
  // The most one round of this game can decide at `stake`, by its own tables (a jackpot aside).
  virtual Money largestWin(Money /*stake*/) { return Money::zero; }
  // The same at one game level.
  virtual Money largestWinAt(std::int32_t /*level*/, Money stake) { return largestWin(stake); }
  // Whether a round of this game can hand `stake` on to a game its results lead to.
  virtual bool handsOnStake(Money /*stake*/) { return false; }
  // The largest stake a round at `level` on at most `totalBet` hands on to a game its results
  // lead to.
  virtual Money largestHandedOn(std::int32_t /*level*/, Money totalBet) { return totalBet; }
  // The level and the total bet of a record of owed play (one refusedOwedPlay passed), when the
  // record is played at a level of its own.
  struct RecordTerms {
    std::int32_t level = 0;
    Money totalBet;
  };
  virtual std::optional<RecordTerms> owedPlayTerms(const RecordField& /*field*/) { return std::nullopt; }

  // --- ending the game -------------------------------------------------------------------------
  // Raises "GAME_FINISHED"; a missing bonus takes the win, an explicit zero stays zero.
  void gameResult(Money win, const std::string& result, std::any resultTable = {},
                  std::optional<Money> bonus = std::nullopt);
  void showScreen(const std::string& screenName);
  // Ends with "BigWin"; the gamble that follows starts with `stake`.
  void showBigWinBonus(Money stake);

  // --- win cap ---------------------------------------------------------------------------------
  // The highest win a game may pay; none here.
  virtual std::optional<Money> cappedWin() const { return std::nullopt; }
  Money cappedValue(Money win) const { return capped(win, cappedWin()); }
  // The win held to a cap; for a game that keeps its cap rather than asking for it on every win.
  static Money capped(Money win, const std::optional<Money>& cap) { return cap && win > *cap ? *cap : win; }
  bool winIsCapped() const { return _winIsCapped; }
  void setWinIsCapped(bool capped) { _winIsCapped = capped; }

  // --- progressive jackpots --------------------------------------------------------------------
  const std::vector<Money>& progressiveJackpots() const { return _progressiveJackpots; }
  // Stores the value at `jackpotID`; the position just past the end appends. A position beyond
  // that is a programming error and fails.
  virtual void updateProgressive(Money newValue, std::int32_t updatePeriod, std::int32_t jackpotID);
  virtual bool progressiveAvailable() const { return true; }

  // --- free spins and auto start (answered by the subclasses) -----------------------------------
  virtual bool freeSpinModeActive() const { return false; }
  virtual bool inFreeSpin() const { return false; }
  virtual std::int32_t freeSpins() const { return 0; }
  virtual bool autoStart() const { return false; }

  // --- the stake a slot game hands on ----------------------------------------------------------
  // A slot maths answers its own total bet (stake per line x lines) and lines; any other maths
  // answers none, and the application maths carries `totalStake` and `betLines` instead.
  virtual std::optional<Money> slotTotalBet() const { return std::nullopt; }
  virtual std::int32_t slotLines() const { return 0; }

  // --- game level, pushed by the application maths ---------------------------------------------
  std::int32_t gameLevel() const { return _gameLevel; }
  virtual void setGameLevel(std::int32_t level) { _gameLevel = level; }
  std::int32_t maxNumGameLevels() const { return _maxNumGameLevels; }
  void setMaxNumGameLevels(std::int32_t levels) { _maxNumGameLevels = levels; }
  std::int32_t lastGameLevel() const { return _lastGameLevel; }
  void setLastGameLevel(std::int32_t level) { _lastGameLevel = level; }
  const TString& gameLevelDesc() const { return _gameLevelDesc; }
  void setGameLevelDesc(TString desc) { _gameLevelDesc = std::move(desc); }
  // Balance bounds of the levels; NaN when there is no such level.
  double currentGameLevelMaxBalance() const { return _currentGameLevelMaxBalance; }
  void setCurrentGameLevelMaxBalance(double cents) { _currentGameLevelMaxBalance = cents; }
  double currentGameLevelMinBalance() const { return _currentGameLevelMinBalance; }
  void setCurrentGameLevelMinBalance(double cents) { _currentGameLevelMinBalance = cents; }
  double previousGameLevelMaxBalance() const { return _previousGameLevelMaxBalance; }
  void setPreviousGameLevelMaxBalance(double cents) { _previousGameLevelMaxBalance = cents; }
  double previousGameLevelMinBalance() const { return _previousGameLevelMinBalance; }
  void setPreviousGameLevelMinBalance(double cents) { _previousGameLevelMinBalance = cents; }

  // --- plain fields ----------------------------------------------------------------------------
  bool isDefaultGame() const { return _isDefaultGame; }
  void setIsDefaultGame(bool isDefault) { _isDefaultGame = isDefault; }
  const std::string& gameName() const { return _gameName; }
  void setGameName(std::string name) { _gameName = std::move(name); }
  const std::optional<Money>& totalStake() const { return _totalStake; }
  void setTotalStake(std::optional<Money> stake) { _totalStake = stake; }
  std::int32_t betLines() const { return _betLines; }
  void setBetLines(std::int32_t lines) { _betLines = lines; }
  const std::any& lastGameResultsTable() const { return _lastGameResultsTable; }
  void setLastGameResultsTable(std::any table) { _lastGameResultsTable = std::move(table); }
  Money currentFreeCoins() const { return _currentFreeCoins; }
  void setCurrentFreeCoins(Money coins) { _currentFreeCoins = coins; }

 protected:
  // Raises "BALANCE_CHANGED" with the present balance and the given win.
  void reportNewBalance(Money currentWin);
  // Raises "WIN_DECIDED" for a change of the owed play that decides no other win (a pick that
  // leaves the win as it was), so that the record of the round follows it.
  void owedPlayChanged();
  std::vector<Money>& jackpots() { return _progressiveJackpots; }

 private:
  static constexpr double NO_BOUND = std::numeric_limits<double>::quiet_NaN();

  RoundState _round;
  bool _recordKept = true;
  std::int32_t _gameLevel = 1;
  std::int32_t _maxNumGameLevels = 1;
  std::int32_t _lastGameLevel = 1;
  TString _gameLevelDesc;
  double _currentGameLevelMaxBalance = NO_BOUND;
  double _currentGameLevelMinBalance = NO_BOUND;
  double _previousGameLevelMaxBalance = NO_BOUND;
  double _previousGameLevelMinBalance = NO_BOUND;
  bool _isDefaultGame = false;
  std::string _gameName;
  bool _winIsCapped = false;
  std::optional<Money> _totalStake;
  std::int32_t _betLines = 0;
  std::any _lastGameResultsTable;
  std::vector<Money> _progressiveJackpots{Money::zero};
  Money _currentFreeCoins;
  std::optional<ResultAtStart> _resultAtStart;
};

}  // namespace vt
