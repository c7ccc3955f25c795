#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/maths/GameMaths.h"
#include "pickThree/PickThreeRules.h"

namespace vt {

// The rules of a simple pick bonus: hidden items that each win a prize or lose, picked until the
// end type fires. A prize multiplies the starting bonus (and may add free plays); the result name
// counts the winning picks. The rule checks fail through Loging; a repeated pick is only logged.
// The starting multiplier of 1 stands for "nothing won yet": the first prize replaces it, later
// prizes add to it, and a game without a winning pick pays the starting bonus itself.
class PickMaths : public GameMaths {
 public:
  static constexpr std::int32_t MAX_WINNING_PICKS = 20;

  PickMaths(Money balance, Money bonus, PickThreeRules rules = {});

  // Picks the item and answers whether it won; a repeated pick answers false and counts nothing.
  bool itemClicked(std::int32_t index);
  bool isWin(std::int32_t index) const;
  // Ends the game: reports the win with the result name and a table of the totals.
  void gameOver();

  const std::string& bonusType() const { return _rules.bonusType; }
  std::int32_t freePlays() const { return _freePlays; }
  std::int32_t multiplier() const { return _multiplier; }
  std::int32_t numWinningPicks() const { return _winningPicks; }
  Money win() const;
  bool isGameOver() const { return _gameOver; }
  Money stake() const { return _stake; }

 protected:
  std::int32_t numItems() const { return _rules.numItems; }
  std::int32_t selections() const { return _rules.selections; }

 private:
  const PickPrize& prizeFor(std::int32_t index) const;
  void addPrize(const PickPrize& prize);
  bool endsGame(bool won) const;

  const PickThreeRules _rules;
  Money _stake;
  std::vector<PickPrize> _results;
  // One flag per position; bytes rather than bits, so the shuffle can swap them.
  std::vector<std::uint8_t> _wins;
  std::vector<bool> _picked;
  std::int32_t _numPicks = 0;
  std::int32_t _winningPicks = 0;
  std::int32_t _multiplier = 1;
  std::int32_t _freePlays = 0;
  bool _gameOver = false;
};

}  // namespace vt
