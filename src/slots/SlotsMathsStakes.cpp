// Stakes, lines and level limits of the slot maths.
#include <cmath>

#include "app/events/StakeChangedEvent.h"
#include "slots/SlotsMaths.h"

namespace vt {

// Built on the first call and kept from then on, so its address stays the same; levelConfig()
// relies on that when it compares table addresses.
const GameLevelConfigTable& SlotsMaths::gameLevelConfigs() const {
  static const GameLevelConfigTable table = {
      {0, {10, 9, 1, 1, false, false, 0, 0, 1, 1}},   {1, {10, 9, 1, 1, false, false, 0, 0, 1, 1}},
      {2, {15, 12, 1, 2, false, false, 0, 0, 1, 1}},  {3, {20, 15, 1, 2, true, false, 0, 0, 1, 1}},
      {4, {50, 20, 2, 2, true, false, 0, 0, 1, 1}},   {5, {100, 30, 2, 2, true, false, 0, 0, 1, 1}},
  };
  return table;
}

// Keeps a copy of the current level's row in _levelRow and looks it up again only when the level
// or the table's address changes. A level without a row gets a default GameLevelConfig, so the
// getters below test for 0 before they use a figure.
const GameLevelConfig& SlotsMaths::levelConfig() const {
  const auto& table = gameLevelConfigs();
  if (_levelRow.table != &table || _levelRow.level != gameLevel()) {
    const auto row = table.find(gameLevel());
    _levelRow = {&table, gameLevel(), row != table.end() ? row->second : GameLevelConfig{}};
  }
  return _levelRow.row;
}

// A 0 in the level's row hands the decision to the pay table.
int SlotsMaths::maxLines() const {
  const int lines = levelConfig().maxLines;
  return lines != 0 ? lines : _paytable->MaxLines();
}

Money SlotsMaths::maxStake() const {
  const double stake = levelConfig().maxStake;
  return Money(stake != 0 ? stake : 10);
}

int SlotsMaths::wildWinMultiplier() const {
  const int mult = levelConfig().wildMult;
  return mult != 0 ? mult : 1;
}

int SlotsMaths::baseFreeSpinsWinMultiplier() const {
  const int mult = levelConfig().fsMult;
  return mult != 0 ? mult : 1;
}

// Looks the last level up directly, because levelConfig() holds one row, that of the current
// level. A missing row or a maximum of 0 falls back to the current level's limit.
Money SlotsMaths::prevMaxStake() const {
  const auto& table = gameLevelConfigs();
  const auto row = table.find(lastGameLevel());
  return row != table.end() && row->second.maxStake > 0 ? Money(row->second.maxStake) : maxStake();
}

int SlotsMaths::prevMaxLines() const {
  const auto& table = gameLevelConfigs();
  const auto row = table.find(lastGameLevel());
  return row != table.end() && row->second.maxLines > 0 ? row->second.maxLines : maxLines();
}

// Both ends are included: a minimum of 1 and a maximum of 10 give ten steps. A minimum above the
// maximum gives an empty ladder, which the stake methods check for.
std::vector<Money> SlotsMaths::setupStakeSteps() const {
  std::vector<Money> steps;
  for (double cents = minStake().value(); cents <= maxStake().value(); cents += 1) steps.emplace_back(cents);
  return steps;
}

void SlotsMaths::updateStakeSteps() { _stakeSteps = setupStakeSteps(); }

Money SlotsMaths::defaultStake() const { return _stakeSteps.empty() ? minStake() : _stakeSteps.front(); }

// The -1 for a stake off the ladder sends stakeIncrease() and stakeDecrease() to their search for
// a neighbour.
int SlotsMaths::findStakeIndex() const {
  for (int i = static_cast<int>(_stakeSteps.size()) - 1; i >= 0; --i)
    if (_stakeSteps[static_cast<std::size_t>(i)] == _stake) return i;
  return -1;
}

// A stake on the ladder moves one step; a stake off it (the max bet of the top levels) moves to
// the neighbouring step in that direction. Past either end the stake wraps or stays.
void SlotsMaths::stakeIncrease(bool wrap) {
  if (_hasBonus || _stakeSteps.empty()) return;
  const int last = static_cast<int>(_stakeSteps.size()) - 1;
  int next = -1;
  if (const int index = findStakeIndex(); index >= 0) {
    // On a ladder of 1 to 10, stake 10 has index 9, the last, so next is -1: with wrap it becomes
    // step 0, stake 1, and without wrap the stake stays 10. setStake() announces the bet either
    // way.
    next = index < last ? index + 1 : -1;
  } else {
    for (int i = 0; i <= last && next < 0; ++i)
      if (_stakeSteps[static_cast<std::size_t>(i)] > _stake) next = i;
  }
  if (next < 0 && wrap) next = 0;
  setStake(next >= 0 ? _stakeSteps[static_cast<std::size_t>(next)] : _stake);
}

void SlotsMaths::stakeDecrease(bool wrap) {
  if (_hasBonus || _stakeSteps.empty()) return;
  const int last = static_cast<int>(_stakeSteps.size()) - 1;
  int next = -1;
  if (const int index = findStakeIndex(); index >= 0) {
    next = index - 1;
  } else {
    // Scans from the top, so the first hit is the nearest step below: stake 12 on a ladder of 1 to
    // 10 drops to 10.
    for (int i = last; i >= 0 && next < 0; --i)
      if (_stakeSteps[static_cast<std::size_t>(i)] < _stake) next = i;
  }
  if (next < 0 && wrap) next = last;
  setStake(next >= 0 ? _stakeSteps[static_cast<std::size_t>(next)] : _stake);
}

void SlotsMaths::linesIncrease(bool wrap) {
  if (_hasBonus) return;
  ++_lines;
  // With a maximum of 9, going up from 9 gives 10, which turns into minLines() with wrap or back
  // into 9 without.
  if (_lines > maxLines()) _lines = wrap ? minLines() : maxLines();
  betChanged();
}

void SlotsMaths::linesDecrease(bool wrap) {
  if (_hasBonus) return;
  --_lines;
  if (_lines < minLines()) _lines = wrap ? maxLines() : minLines();
  betChanged();
}

void SlotsMaths::betMax() {
  if (_hasBonus) return;
  _stake = maxStake();
  _lines = maxLines();
  betChanged();
}

void SlotsMaths::setStake(Money newValue) {
  _stake = newValue;
  betChanged();
}

// Sets both values before the one event, so listeners get a single total and not one with only
// half the change.
void SlotsMaths::setLinesAndStakePerLine(int newLines, Money newStake) {
  _lines = newLines;
  _stake = newStake;
  betChanged();
}

// The event carries the total worked out here, so callers must change _lines and _stake first.
void SlotsMaths::betChanged() {
  StakeChangedEvent event(totalBet());
  dispatchEvent(event);
}

// With a bonus held, the balance is not looked at.
bool SlotsMaths::canPlaceBet() const { return _hasBonus || totalBet() <= balance(); }

// Ignored during free spins. The level is capped at the last one, so with six levels a request for
// 9 gives 5, and it must be stored before the ladder is rebuilt, because maxStake() reads it.
void SlotsMaths::setGameLevel(std::int32_t level) {
  if (freeSpinModeActive() || inFreeSpin()) return;
  GameMaths::setGameLevel(std::min(level, maxNumGameLevels() - 1));
  settingsChanged();
  updateStakeSteps();
}

}  // namespace vt
