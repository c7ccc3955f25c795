#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/maths/GameMaths.h"
#include "superpick/BoardRules.h"
#include "superpick/SavedPick.h"
#include "superpick/Trails.h"

namespace vt {

// The rules of a board bonus: a piece moves along numbered squares by random throws, each square
// holds a prize multiplier, and the win is the stake times the best prize landed on (under
// "MaxWin"). The losing throw ends the game, but never comes before the first prize. A screen
// throws (nextSteps), moves the piece on `trails`, offers the fork, reports each landing
// (itemClicked) and finally calls reportEndOfGame once.
class BoardGameMaths : public GameMaths, public PickTypes {
 public:
  static inline const std::string BONUS_ACTION = "BonusAction";

  BoardGameMaths(Money balance, Money bonus, BoardRules rules = {});

  // --- configuration -------------------------------------------------------------------------
  const std::string& winType() const { return _rules.winType; }
  const std::string& playType() const { return _rules.playType; }
  std::int32_t numItems() const { return _rules.numItems; }
  std::int32_t maxJumps() const { return _rules.maxJumps; }
  std::int32_t internalMaxPicks() const { return _rules.internalMaxPicks; }
  std::int32_t minWins() const { return _rules.minWins; }
  bool randomPicks() const { return _rules.randomPicks; }
  const PickResultsTable& resultsMap() const { return _rules.resultsMap; }
  const std::vector<TrailSetting>& trailSettings() const { return _rules.trailSettings; }
  // A copy of the prize list, shuffled when randomPicks is set.
  std::vector<std::int32_t> getWinTable() const;

  // --- play ----------------------------------------------------------------------------------
  // Throws: a forced throw when one remains, else a random one that is not the losing throw while
  // no prize has been won. Raises "Server Save State" with the throw.
  std::int32_t nextSteps();
  // The piece landed on the square; answers its prize.
  std::int32_t itemClicked(std::int32_t itemNum);
  // The prize of a square; 0 off the board.
  std::int32_t getWin(std::int32_t itemNum) const;
  // A random branch, 1 or 2.
  std::int32_t pickPath() const;
  void reportEndOfGame();

  // --- queries -------------------------------------------------------------------------------
  Trails& trails() { return _trails; }
  const Trails& trails() const { return _trails; }
  Money stake() const { return _stake; }
  std::int64_t winTimes() const { return _winTimes; }
  Money currentWin() const { return _stake * static_cast<double>(_winTimes); }
  Money finalWin() const;
  std::int32_t numWins() const { return _numWins; }
  std::int32_t clicked() const { return _clicked; }
  std::int32_t maxPicks() const { return playType() == PickForX ? internalMaxPicks() : numItems(); }
  bool picksLeft() const { return _clicked < maxPicks(); }
  std::int32_t currentMultiplier() const { return PickResults::row(resultsMap(), _numWins).multiplier; }
  std::int32_t currentFreeplays() const { return PickResults::row(resultsMap(), _numWins).freeplays; }
  bool isFreePlayWin() const { return winType() == FreePlayWins; }
  bool spinLost() const { return _lastThrow == losingSpin() && playType() == PickUntilStopSpin; }
  bool gameOver() const;
  bool autoStart() const override { return replayResults(); }
  bool replayResults() const { return !_forcedThrows.empty(); }

 protected:
  virtual std::int32_t randomNumber(std::int32_t maxSize) const;
  virtual std::int32_t fixStepValue(std::int32_t steps) const { return steps; }
  virtual void saveSpin(std::int32_t spin);
  virtual std::int32_t losingSpin() const { return maxJumps() - 1; }
  // Refuses only the losing throw of "PickUntilStopSpin" while the multiplier is below minWins.
  virtual bool isValidSteps(std::int32_t steps) const;
  // The throws of a saved game, replayed in order; throws outside 0 .. maxJumps - 1 are dropped.
  // No list leaves the forced throws unchanged.
  void setForcedPicks(const std::optional<std::vector<SavedPick>>& picks);

 private:
  const BoardRules _rules;
  Money _stake;
  std::int64_t _winTimes;
  std::int32_t _numWins = 0;
  std::int32_t _clicked = 0;
  std::int32_t _lastThrow = -1;
  bool _lastLandingPaid = true;
  std::vector<std::int32_t> _prizes;
  Trails _trails;
  std::vector<std::int32_t> _forcedThrows;
};

}  // namespace vt
