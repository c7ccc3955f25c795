#pragma once
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/maths/GameMaths.h"
#include "platform/core/Timer.h"
#include "slots/AutoplaySettings.h"
#include "slots/GameLevelConfig.h"
#include "slots/IReelPositions.h"
#include "slots/PayTable.h"
#include "slots/WinResults.h"

namespace vt {

// The game maths of a five-reel line slot: stake per line and lines with the stake ladder, the
// reel positions, the spin cycle ("REQUEST_SPIN", then the stops 250 ms later and "LOADED"), the
// evaluation of the screen (calcWin), free spins, the progressive jackpot, and the optional reel
// extras (hidden and sticky symbols, holds, the random pick bonus). Generic: a machine subclass
// supplies its numbers through the virtual getters. One object serves one game (one spin); the
// next object takes over what must outlive the spin through init().
//
// Build with SlotsMaths::create<Machine>(balance, bonus, paytable): the set-up reads the machine's
// getters, so it runs after construction.
class SlotsMaths : public GameMaths {
 public:
  static inline const std::string ABORT_BET = "NoWin";
  static inline const std::string END_OF_BET = "EndOfBet";
  static constexpr Millis FAKE_BET_DELAY = 250;
  static constexpr int RANDOM_BONUS_RESULT = 40;  // index of "RandomBonus1"

  template <class T = SlotsMaths, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    return makeBuilt<T>(std::forward<Args>(args)...);
  }
  ~SlotsMaths() override;
  // Stops the spin timer and drops every listener.
  void dispose();

  // The result names by index (45 entries).
  static const std::vector<std::string>& resultsMap();

  // --- hand-over and spin cycle ----------------------------------------------------------------
  void init(const SlotsMaths& oldMaths);
  // Takes the total bet from the balance. Refuses (and returns false) when the balance does not
  // cover it, so the balance never goes negative through a stake.
  bool startBet();
  void startSpining();
  void startingReelPositions();
  const std::shared_ptr<IReelPositions>& reelPositions() const { return _reelPosition; }
  const PayTablePtr& currentPaytable() const { return _paytable; }
  Money startingWin() const { return Money::zero; }

  // The drawn stops decide the spin: its win (see decideWin) and what the series owes after it.
  // A draw is a decision even when it decides the win decided before (a free spin that wins
  // nothing after another): its record is written all the same.
  void decideDraw(Money win, std::optional<Money> jackpotAfter, std::string result);

  // --- evaluation ------------------------------------------------------------------------------
  // The result lives in this object and is refilled by the next call (copy it to keep it).
  const CalcWinResult& calcWin(bool dontUpdateFreeSpinValues = false);
  LineWinsResult lineWins(int wildWinMultiplier, int numBonusSyms);
  int numberOfMaxLineRunWins() const { return _numberOfMaxLineRunWins; }
  OptionalSymbol mainScatterSymbol() const { return _mainScatter; }
  int numOfBonusSymbols() const { return _paytable->numOfBonusSymbols(); }
  OptionalSymbol getBonusSymNumFromID(int id) const { return _paytable->getBonusSymNumFromID(id); }

  // --- free spins ------------------------------------------------------------------------------
  // Starts the series on its strip set (the sticky set once sticky symbols are laid, else the
  // free-spin set).
  void startFreeSpins();
  // Takes one spin of the series for the draw that follows.
  void doFreeSpin();
  // The free spin drawn was not taken (the store did not keep its record): the round goes back to
  // `before`, and the spin back into the series, as if it had not been drawn.
  void callOffFreeSpin(const RoundState& before);
  void endFreeSpins();
  bool inFreeSpin() const override { return _inFreeSpin; }
  std::int32_t freeSpins() const override { return _freeSpins; }
  bool freeSpinModeActive() const override { return _freeSpinModeActive; }
  int lastFreeSpins() const { return _lastFreeSpinsWon; }
  // What the series has won so far: the spin that awarded it, each free spin, the jackpots and
  // bonus games won in it.
  Money freeSpinWin() const { return _freeSpinWin; }
  // A bonus game won in the series paid `win`: it counts in the series' win.
  void addBonusToSeries(Money win) { _freeSpinWin = _freeSpinWin + win; }
  int freeSpinsWinMultiplier() const { return _freeSpinsWinMultiplier; }
  bool freeSpinsWinMultiplierChanged() const;
  int freeSpinsScatterMultiplier() const { return _freeSpinsScatterMultiplier; }

  // --- free spins still owed ------------------------------------------------------------------
  // The record of a series' free spins not yet drawn (those an undrawn award adds included), and
  // its terms: stake per line, lines, win multiplier, strip set and game level, with what the
  // series has won so far (what a drawn spin decides included). Taken back, it makes the maths
  // start by itself inside the series (autoStart), on those terms and with that win.
  static inline const std::string OWED_FREE_SPINS = "freeSpins";
  static inline const std::string OWED_SERIES_WIN = "seriesWin";
  static inline const std::string OWED_STAKE = "stake";
  static inline const std::string OWED_LINES = "lines";
  static inline const std::string OWED_MULTIPLIER = "multiplier";
  static inline const std::string OWED_STRIP_SET = "stripSet";
  static inline const std::string OWED_LEVEL = "level";
  // The longest series and the largest multiplier a record may hold where a level retriggers or
  // doubles without end.
  static constexpr int MAX_OWED_FREE_SPINS = 10000;
  static constexpr int MAX_OWED_MULTIPLIER = 1 << 20;
  PlayRecord owedPlay() const override;
  bool resumeOwedPlay(const RecordField& field) override;
  // A maths that took back a series, or that reports a result at its start, starts by itself.
  bool autoStart() const override { return _startsByItself || resultAtStart().has_value(); }
  Money bonusStakeFor(Money win) const override { return stakeToBonus() ? totalBet() : win; }

  // --- what a record may hold (SlotsMathsBounds.cpp) -------------------------------------------
  // A series' terms: a level of the table, lines and a stake per line some level offers, a number
  // of spins one series can owe, a multiplier it can reach, a strip set free spins are played on.
  std::string refusedOwedPlay(const RecordField& field) override;
  // The largest total bet: the largest stake per line any level offers on its most lines; at one
  // level, that level's.
  Money largestStake() override;
  Money largestStakeAt(std::int32_t level) override;
  // A bound on one spin's win at a total bet, a jackpot aside: at any level, or at one level.
  Money largestWin(Money totalBet) override;
  Money largestWinAt(std::int32_t level, Money totalBet) override;
  // The most free spins one award gives.
  int largestAward() const;
  // With the total bet handed on, one some level can place; otherwise a win a spin can make.
  bool handsOnStake(Money stake) override;
  Money largestHandedOn(std::int32_t level, Money totalBet) override;
  // A series is played at its own level, on its stake per line and lines.
  std::optional<RecordTerms> owedPlayTerms(const RecordField& field) override;
  // Draws the stops of a spin: the spin cycle's draw without its wait and event.
  void drawStops();

  // --- end of a game ---------------------------------------------------------------------------
  void reportGameFinished(Money win, const std::string& result);
  // Reads `freeplays` and `multiplier` from the PickResultRow a bonus game handed back.
  void checkResults(const std::any& resultTable);
  void collect() override;
  void askForEndOfBet();

  // --- jackpots and status ---------------------------------------------------------------------
  // The value the first jackpot starts again from once it is won (the engine's; a machine may
  // give its own).
  static inline const Money PROGRESSIVE_RESET{50000};
  virtual Money progressiveReset() const { return PROGRESSIVE_RESET; }
  std::optional<Money> jackpotRestart() const override { return progressiveReset(); }
  void resetProgressive();
  void updateProgressive(Money newValue, std::int32_t updatePeriod, std::int32_t jackpotID) override;
  bool progressiveAvailable() const override;
  void raiseStatusEvents() override;

  // --- stakes and lines ------------------------------------------------------------------------
  Money stake() const { return _stake; }
  int lines() const { return _lines; }
  Money totalBet() const { return _stake * _lines; }
  std::optional<Money> slotTotalBet() const override { return totalBet(); }
  std::int32_t slotLines() const override { return _lines; }
  const std::vector<Money>& stakeSteps() const { return _stakeSteps; }
  void updateStakeSteps();
  void stakeIncrease(bool wrap);
  void stakeDecrease(bool wrap);
  void linesIncrease(bool wrap);
  void linesDecrease(bool wrap);
  void betMax();
  void setStake(Money newValue);
  void setLinesAndStakePerLine(int newLines, Money newStake);
  void betChanged();
  bool canPlaceBet() const;
  void setGameLevel(std::int32_t level) override;
  int minLines() const { return 1; }
  Money prevMaxStake() const;
  int prevMaxLines() const;

  // --- autoplay and presentation hooks ---------------------------------------------------------
  void startAutoplay() {}
  void stopAutoplay() {}
  bool canDoAutoPlay() const { return true; }
  // No limits on autoplay; a machine may give some.
  virtual std::optional<AutoplaySettings> autoplaySettings() const { return std::nullopt; }
  bool skipWin() const { return false; }
  void rigResult(const std::vector<int>& resultStops) { _reelPosition->rigResult(resultStops); }
  void forceRandomBonus(double bonusNum) { _forceRandomBonus = bonusNum; }
  void setSpinResult(int newCollectables, int endBonusSymbolCount);

  // --- the machine's settings (overridable; engine values) -------------------------------------
  virtual bool randomBonusNonFreeSpin() const { return true; }
  virtual const GameLevelConfigTable& gameLevelConfigs() const;
  virtual bool randomBonusInFreeSpin() const { return false; }
  virtual int maxLines() const;
  virtual bool randomSymbolAtStickyEnd() const { return true; }
  virtual bool scatterX2WinsInFreeSpins() const { return levelConfig().fsMult != 0; }
  virtual Money maxStake() const;
  virtual Money minStake() const { return Money(2); }
  virtual int endFreespinsTrigger() const { return 0; }
  virtual int wildWinMultiplier() const;
  virtual int baseFreeSpinsWinMultiplier() const;
  virtual bool useScatterEndBonusSymbol() const { return true; }
  virtual int endBonusSymbol() const { return 8; }
  virtual int winPerCollectable() const { return 1; }
  virtual bool stakeToBonus() const { return false; }
  virtual int hiddenEnabledMode() const { return 0; }
  virtual int wildReelHolds() const { return levelConfig().wildHold; }
  virtual int scatterReelHolds() const { return levelConfig().scatHold; }

  // The row of the current level (all zeros, the defaults, when the table has none).
  const GameLevelConfig& levelConfig() const;

  // --- extras: hidden and sticky symbols, holds, random bonus, collectables --------------------
  bool hiddenEnabled() const;
  const SymbolOverlay& hiddenOverlay() const { return _hiddenOverlay; }
  OptionalSymbol hiddenSymbol() const;
  OptionalSymbol hiddenRevealAnimSymbol() const;
  int numOfHiddenSyms() const { return _currentHideables; }
  const SymbolOverlay& stickyOverlay() const { return _stickyOverlay; }
  bool stickyEnabled() const;
  bool showSticky() const { return stickyEnabled(); }
  bool stickyStart() const { return stickyEnabled() && !_inFreeSpin; }
  bool stickySpinsEnded() const;
  bool lastSpinWasHiddenSticky() const { return _lastSpinWasHiddenSticky; }
  bool lastSpinWasStickyEnd() const { return _lastSpinWasStickyEnd; }
  bool hasHolds() const;
  ReelHolds holds() const { return _holdReels; }
  bool areWildHolds() const { return _wildHoldsLeft > 0; }
  bool areScatterHolds() const { return _scatterHoldsLeft > 0; }
  const std::vector<int>& randomBonusSelectedSyms() const { return _randomBonusSelectedSyms; }
  const std::vector<int>& randomBonusNotSelectedSyms() const { return _randomBonusNotSelectedSyms; }
  int collectables() const { return _collectables; }
  int newCollectables() const { return _newCollectables; }
  int endBonusSymbolCount() const { return _endBonusSymbolCount; }

  void clearHolds();
  void useHolds();
  void setWildHold(int reel);
  void setScatterHold(int reel);
  void resetReelsForHiddenSymbols();
  void resetReelsForPostOverlaySpin();
  void changeDisplayedSticky(OptionalSymbol newSymbol);
  ScreenSymbols symbolsOnScreen() const;

 protected:
  SlotsMaths(Money balance, Money bonus, PayTablePtr paytable);
  // The second construction step (stake ladder, lines, positions, multipliers, losing start).
  void build();

  virtual std::vector<Money> setupStakeSteps() const;
  virtual std::shared_ptr<IReelPositions> createReelPositions(const PayTable& paytable) const;
  virtual int numSteps() const { return 50; }
  virtual int stepTime() const { return 10000; }

  Money defaultStake() const;
  int defaultLines() const { return maxLines(); }
  bool respinTrigger() const;
  bool keepSticky() const;
  int baseFreespinsScatterMultiplier() const;
  void serverSetsMulitplier(int newMultiper) { _freeSpinsWinMultiplier = newMultiper; }
  std::vector<int> minimumTriggerRunsNeeded(int numBonusSyms) const;

  // The sticky step after each draw; true when the sticky symbols were replaced by one random
  // symbol (then the hidden step is skipped).
  bool trySetStickyReel();
  void tryReplaceHiddenSymbols();
  SymbolOverlay generateHiddenOverlay(const ScreenSymbols& screen, const SymbolOverlay& currentOverlay,
                                      bool replaceSticky = false);
  SymbolOverlay updateStickyOverlay(const ScreenSymbols& screen, const SymbolOverlay& currentOverlay) const;
  int getRandomNormalSymbolIdInReelStrip() const;
  void reelHolds(const std::vector<BonusSymbolCell>& allSymbols);
  // Gathers again the machine's settings that every evaluation reads (_settings). The maths does so
  // when it is built, when init() takes over a pay table and when the level changes; a machine
  // whose getters answer otherwise at other times calls it where their answers change.
  void settingsChanged();
  // Tracing hooks for a machine that logs its reels: a drawn screen, and each overlay laid over
  // the reel strip. Empty here.
  virtual void logShowReelSymbols(const ScreenSymbols& /*screen*/) const {}
  virtual void logOverlay(const SymbolOverlay& /*overlay*/) const {}

 private:
  struct Screen;
  struct LineEvaluation;
  struct Windows;
  struct LiveBonus;

  void fakeBetReceived();
  int pickReelStrip() const;
  // The strip set a series is played on: the sticky set once sticky symbols are laid.
  int seriesStripSet() const;
  void startFreeSpinsOn(int stripSet);
  // Whether the screen doubles the free-spin win multiplier (a main scatter in a free spin).
  bool doublesFreeSpinMultiplier(const ScreenSymbols& survey) const;
  void useStripSet(int id);
  void layOverlay(const SymbolOverlay& overlay);
  void readScreen(Screen& screen) const;
  // readScreen and symbolsOnScreen(screen, survey) together: where the machine's survey lines
  // are its rows and the positions are on the set in use, straight from the set's reel windows.
  void readScreen(Screen& screen, ScreenSymbols& survey);
  LineEvaluation evaluateLine(const Screen& screen, int line, int wildWinMultiplier) const;
  void singleLineWin(const Screen& screen, int line, const LineEvaluation& evaluation, WinLine& result) const;
  void lineWins(const Screen& screen, int wildWinMultiplier, int numBonusSyms, LineWinsResult& result);
  void onScreenWins(const Screen& screen, const std::vector<BonusSymbolCell>& allSymbols, bool inFreeSpins,
                    int scatterMultiplier, int numBonusSyms, OnScreenWinsResult& result) const;
  void symbolsOnScreen(const Screen& screen, ScreenSymbols& survey) const;
  bool isWin() const;
  void randomPickBonus(int count, int& resultIndex, int& award, bool lineCheck);
  int findStakeIndex() const;
  std::optional<Money> drawnJackpot();
  // The bounds of a record (SlotsMathsBounds.cpp). The levels of the level table; an answer read
  // at another level, the maths put back at its own after.
  std::vector<std::int32_t> levels() const;
  template <typename Answer>
  auto atLevel(std::int32_t level, const Answer& answer);
  bool stakeOfSomeLevel(double stake);
  int mostLinesOfAnyLevel();
  // The best a line and the symbols that pay on the screen pay, as multiples of the bet, before
  // the wild and scatter multipliers.
  int bestLinePay() const;
  double bestScreenPays() const;
  int largestSeriesMultiplier();
  // The largest multiplier a series at the level can reach.
  int largestSeriesMultiplierAt(std::int32_t level);
  // Figures of the pay table that every evaluation reads.
  void readPaytableFigures();
  // The live bonus ids' records and the line free spins by run (part of readPaytableFigures).
  void readLiveBonuses();

  PayTablePtr _paytable;
  OptionalSymbol _mainScatter = NO_SYMBOL;
  std::vector<int> _minimumTriggerRuns;
  // Made by readLiveBonuses from the pay table (SlotsMathsLiveBonus.h): the per-id passes of every
  // evaluation walk these rather than the ids and their symbol types, and the free spins of the
  // longest line run are read from a table that holds every run a line can have.
  std::vector<LiveBonus> _liveBonuses;
  std::array<int, PayTableLookups::MAX_RUN + 1> _lineFreeSpinsByRun{};
  int _lines = 0;
  std::shared_ptr<IReelPositions> _normalReelPosition;
  std::shared_ptr<IReelPositions> _reelPosition;
  bool _hasBonus = false;
  Money _bonus;
  int _collectables = 0;
  int _newCollectables = 0;
  int _endBonusSymbolCount = 0;
  int _wildHoldsLeft = 0;
  int _scatterHoldsLeft = 0;
  bool _inFreeSpin = false;
  int _freeSpins = 0;
  int _lastFreeSpinsWon = 0;
  bool _freeSpinModeActive = false;
  bool _newStickyOnScreen = false;
  bool _oldStickyOnScreen = false;
  int _preOverlayReelStripID = 0;
  bool _lastSpinWasHiddenSticky = false;
  bool _lastSpinWasStickyEnd = false;
  int _currentHideables = 0;
  OptionalSymbol _stickyRandomReplacementSym = NO_SYMBOL;
  double _forceRandomBonus = NO_SYMBOL;
  int _randomBonusIndex = RANDOM_BONUS_RESULT;
  int _numberOfMaxLineRunWins = 0;
  Money _stake;
  std::vector<Money> _stakeSteps;
  ReelHolds _holdReels;
  Money _freeSpinWin;
  // Between a draw and its settling evaluation (which counts the free spins it awards and may
  // double the multiplier), what that evaluation will make of them, for the record of owed spins.
  bool _drawSettled = true;
  int _awardOnSettling = 0;
  int _multiplierOnSettling = 1;
  Money _seriesWinOnSettling;
  // The strip set a resumed series is played on, and whether the maths took one back.
  std::optional<int> _owedStripSet;
  bool _startsByItself = false;
  int _freeSpinsWinMultiplier = 1;
  int _oldFreeSpinsWinMultiplier = 1;
  int _freeSpinsScatterMultiplier = 0;
  SymbolOverlay _stickyOverlay;
  SymbolOverlay _hiddenOverlay;
  std::vector<int> _randomBonusSelectedSyms;
  std::vector<int> _randomBonusNotSelectedSyms;
  std::unique_ptr<Timer> _fakeBetTimer;
  // The jackpot amount of the drawn screen: taken by the first evaluation after a draw and used by
  // every later one, so that the amount shown on "LOADED" is the amount credited.
  std::optional<Money> _spinJackpot;
  bool _jackpotTaken = false;
  // Likewise the random pick bonus's pick: drawn once per drawn screen.
  std::optional<int> _spinRandomPick;
  // The last evaluation and its screen survey. calcWin refills these instead of building new
  // records, so that a spin reuses the vectors' memory rather than allocating ~20 of them.
  CalcWinResult _result;
  ScreenSymbols _survey;
  int _resultIndex = -1;  // the index in resultsMap() of _result.bonusResult, -1 before any
  // The current level's row, found in the level table when the level (or the table) changes: every
  // evaluation asks for the level's wild multiplier, and a map search per spin costs more than the
  // rest of the line pass's settings together.
  struct LevelRow {
    const GameLevelConfigTable* table = nullptr;
    std::int32_t level = 0;
    GameLevelConfig row;
  };
  mutable LevelRow _levelRow;
  // The machine's settings that every evaluation reads, kept here rather than asked through their
  // virtual getters on every spin (see settingsChanged).
  struct EvaluationSettings {
    int numBonusSymbols = 0;  // the pay table's
    int wildWinMultiplier = 1;
    bool useScatterEndBonusSymbol = true;
    int endBonusSymbol = 0;
    int endFreespinsTrigger = 0;
    // Whether the end-bonus symbol is counted and is among the screen's bonus cells.
    bool endBonusListed = false;
    std::optional<Money> cappedWin;
  };
  EvaluationSettings _settings;
  // What each reel of the set in use shows from each of its stops, made when the set (or the pay
  // table) changes and handed on by init(), so that a spin reads five windows rather than every
  // cell (SlotsMathsWindows.h).
  std::shared_ptr<const Windows> _windows;
  // Winning-line records of earlier spins that had more winners than the last one, kept with their
  // vectors' memory for the next spin that needs them.
  std::vector<WinLine> _spareWinLines;
};

}  // namespace vt
