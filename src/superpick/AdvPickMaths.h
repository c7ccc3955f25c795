#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/maths/GameMaths.h"
#include "superpick/AdvPickRules.h"
#include "superpick/SavedPick.h"

namespace vt {

// The model of one pick bonus game. Item i hides entry i of the win table; each pick folds the
// item's value into the win factor by the win type, and the play type (or a collect) ends the
// game. The engine never changes the balance: it reports its win and result name through
// gameResult, and the application credits it. No display, no timers; its only randomness is the
// shuffle of the win table at construction.
//
// A screen reads numItems, maxPicks and stake, passes each pick to itemClicked, asks gameOver after
// each result, collects with tryForceGameEnd, reveals the rest with itemShown and finishes with
// reportEndOfGame, once.
class AdvPickMaths : public GameMaths, public PickTypes {
 public:
  static inline const std::string BONUS_ACTION = "BonusAction";
  static inline const std::string EMPTY_SLOTS_WARNING =
      "WARNING. More empty slots than pick items in the bonus paytable. The player may not win anything ";

  AdvPickMaths(Money balance, Money bonus, AdvPickRules rules = {});

  // --- configuration -------------------------------------------------------------------------
  std::int32_t indexOf1stMultiplierType() const { return _rules.indexOf1stMultiplierType; }
  std::int32_t numItems() const { return _rules.numItems; }
  bool dualPickEnabled() const { return _rules.dualPickEnabled; }
  const std::string& winType() const { return _rules.winType; }
  const std::string& playType() const { return _rules.playType; }
  const PickResultsTable& resultsMap() const { return _rules.resultsMap; }
  std::int32_t internalMaxPicks() const { return _rules.internalMaxPicks; }
  std::int32_t minWins() const { return _rules.minWins; }
  bool randomPicks() const { return _rules.randomPicks; }
  // A new win table from the rule set's list: under dual pick the quantity part (before
  // indexOf1stMultiplierType) and the multiplier part are shuffled each by itself.
  std::vector<std::int32_t> getWinTable() const;

  // --- play ----------------------------------------------------------------------------------
  // Applies a pick and answers the item's value. A pick after the game is over is refused: it
  // changes nothing, raises nothing and answers 0 (a second loss must never revive a lost gamble).
  // A pick whose record the store did not take (recordKept() false after it) is undone and
  // answers 0: the game stands as before it.
  std::int32_t itemClicked(std::int32_t itemNum);
  // The value of an unpicked item, for revealing; changes and raises nothing.
  std::int32_t itemShown(std::int32_t itemNum) const { return itemValue(itemNum, false); }
  // Entry itemNum of the win table; 0 when there is none.
  virtual std::int32_t itemValue(std::int32_t itemNum, bool clicked) const;
  // The player's collect; false (and nothing changed) only under dual pick with a quantity picked
  // before any counted pick.
  bool tryForceGameEnd();
  // Ends the game towards the application with finalWin and the result name of numWins; the
  // results row travels along only under free-play wins.
  void reportEndOfGame();
  const std::vector<std::int32_t>& getForcedPicks() const { return _forcedPicks; }

  // --- picks still owed ------------------------------------------------------------------------
  // A game of a fixed number of picks owes the picks not yet made: its record holds the stake, the
  // deal (every entry of the win table, "deal<n>") and each pick made, item and value, in order
  // ("pick<n>.item", "pick<n>.value"). A game the player may leave at any pick (one that plays
  // until a loss or a win) owes nothing beyond its picks, nor does one that is over.
  static inline const std::string OWED_STAKE = "stake";
  static inline const std::string OWED_PICKS = "picks";
  static std::string pickField(std::size_t n, const std::string& part) { return "pick" + std::to_string(n) + "." + part; }
  static std::string dealField(std::size_t n) { return "deal" + std::to_string(n); }
  PlayRecord owedPlay() const override;
  // Takes back the stake, the deal and the picks made: the picks become the forced picks, which
  // the screen makes again at its start (autoStart) before the player makes the rest.
  bool resumeOwedPlay(const RecordField& field) override;
  // A record of picks this rule set can have made in a game not yet over (AdvPickMathsBounds.cpp).
  std::string refusedOwedPlay(const RecordField& field) override;
  // The stake times the best values of the rule set picked in turn.
  Money largestWin(Money stake) override;

  // --- queries -------------------------------------------------------------------------------
  Money stake() const { return _stake; }
  std::int64_t winTimes() const { return _winTimes; }
  Money currentWin() const { return _stake * static_cast<double>(_winTimes); }
  // The gross win; under "MultiplyOrLose" the net change against the stake instead.
  Money finalWin() const;
  bool isFreePlayWin() const { return winType() == FreePlayWins; }
  std::int32_t clicked() const { return _clicked; }
  std::int32_t numWins() const { return _numWins; }
  std::int32_t maxPicks() const { return playType() == PickForX ? internalMaxPicks() : numItems(); }
  bool picksLeft() const { return _clicked < maxPicks(); }
  bool gameOver() const;
  bool lastResultWasWin() const { return _wasLastResultWin; }
  std::int32_t currentMultiplier() const { return PickResults::row(resultsMap(), _numWins).multiplier; }
  std::int32_t currentFreeplays() const { return PickResults::row(resultsMap(), _numWins).freeplays; }
  bool pickingQuantity() const { return _pickingQuantity; }
  bool isMultiplierType(std::int32_t itemNum) const {
    return !dualPickEnabled() || itemNum >= indexOf1stMultiplierType();
  }
  bool autoStart() const override { return !_forcedPicks.empty(); }

 protected:
  // Raises "Server Save State" with "BonusAction", the item number and its value.
  void serverSavePick(std::int32_t itemNum, std::int32_t value);
  // The picks of a saved game, to replay at the start; items outside the layout are dropped. No
  // list leaves the forced picks unchanged.
  void setForcedPicks(const std::optional<std::vector<SavedPick>>& picks);

 private:
  bool owesPicks() const { return playType() == PickForX && !gameOver(); }
  bool picked(std::int32_t itemNum) const;
  // Makes the pick and raises "WIN_DECIDED" for its record; answers the item's value.
  std::int32_t makePick(std::int32_t itemNum);
  // What a pick changes, read before it so that a pick the store did not take can be undone.
  using Picking = std::tuple<bool, std::int32_t, std::int64_t, std::int32_t, std::int32_t, bool,
                             std::vector<std::pair<std::int32_t, std::int32_t>>>;
  void dealAt(std::int32_t item, std::int32_t value, const std::vector<SavedPick>& earlier);

  const AdvPickRules _rules;
  bool _pickingQuantity = true;
  std::int32_t _quantity = 0;
  std::int64_t _winTimes;
  Money _stake;
  std::int32_t _numWins = 0;
  std::int32_t _clicked = 0;
  bool _wasLastResultWin = false;
  std::vector<std::int32_t> _winTable;
  bool _forceGameEnd = false;
  std::vector<std::int32_t> _forcedPicks;
  // The picks made, item and value, in order.
  std::vector<std::pair<std::int32_t, std::int32_t>> _picks;
};

}  // namespace vt
