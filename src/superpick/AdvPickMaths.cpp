#include "superpick/AdvPickMaths.h"

#include <algorithm>

#include "app/events/SaveStateEvent.h"
#include "app/log/Loging.h"
#include "app/util/Utility.h"
#include "platform/text/NumberText.h"
#include "superpick/PickMoney.h"

namespace vt {

AdvPickMaths::AdvPickMaths(Money balance, Money bonus, AdvPickRules rules)
    : GameMaths(balance),
      _rules(std::move(rules)),
      _winTimes(PickMoney::startFactor(_rules.winType)),
      _stake(PickMoney::stake(balance, bonus)),
      _winTable(getWinTable()) {
  // Entries beyond the items count too: they are the values a shuffle may deal.
  const auto emptySlots = std::count(_winTable.begin(), _winTable.end(), 0);
  if (emptySlots > maxPicks()) Loging::log(EMPTY_SLOTS_WARNING);
}

std::vector<std::int32_t> AdvPickMaths::getWinTable() const {
  std::vector<std::int32_t> table = _rules.winList;
  if (!randomPicks()) return table;
  if (!dualPickEnabled()) {
    Utility::shuffle(table);
    return table;
  }
  const auto split = static_cast<std::ptrdiff_t>(
      std::min(table.size(), static_cast<std::size_t>(std::max(indexOf1stMultiplierType(), 0))));
  std::vector<std::int32_t> quantities(table.begin(), table.begin() + split);
  std::vector<std::int32_t> multipliers(table.begin() + split, table.end());
  Utility::shuffle(quantities);
  Utility::shuffle(multipliers);
  quantities.insert(quantities.end(), multipliers.begin(), multipliers.end());
  return quantities;
}

std::int32_t AdvPickMaths::itemValue(std::int32_t itemNum, bool) const {
  if (itemNum < 0 || static_cast<std::size_t>(itemNum) >= _winTable.size()) return 0;
  return _winTable[static_cast<std::size_t>(itemNum)];
}

std::int32_t AdvPickMaths::itemClicked(std::int32_t itemNum) {
  if (gameOver()) {
    Loging::log("Pick of item " + std::to_string(itemNum) + " refused: the bonus game is over.");
    return 0;
  }
  // A pick whose record the store does not take is not made: the game stands as it stood, and the
  // item may be touched again.
  const Picking before{_pickingQuantity, _quantity, _winTimes, _numWins, _clicked, _wasLastResultWin, _picks};
  const RoundState round = roundState();
  const std::int32_t value = makePick(itemNum);
  if (recordKept()) {
    serverSavePick(itemNum, value);
    return value;
  }
  std::tie(_pickingQuantity, _quantity, _winTimes, _numWins, _clicked, _wasLastResultWin, _picks) = before;
  putBackRound(round);
  Loging::log("Pick of item " + std::to_string(itemNum) + " not made: it could not be saved");
  return 0;
}

std::int32_t AdvPickMaths::makePick(std::int32_t itemNum) {
  const bool quantityPick = dualPickEnabled() && _pickingQuantity;
  const bool counted = !quantityPick;
  if (counted) ++_clicked;

  const std::int32_t v = itemValue(itemNum, true);
  if (counted && v > 0) {
    ++_numWins;
  } else if (v < 0 && winType() == MultiplyOrLose) {
    _numWins = 0;
  }

  if (quantityPick) {
    _quantity = v;
  } else {
    const std::int64_t applied = dualPickEnabled() ? static_cast<std::int64_t>(_quantity) * v : v;
    _winTimes = PickMoney::foldValue(winType(), _winTimes, applied);
  }
  _wasLastResultWin = counted && v != 0;
  _pickingQuantity = !_pickingQuantity;
  _picks.emplace_back(itemNum, v);
  // A counted pick decides at once what the game stands on: the win a collect would keep now,
  // which is the final win once the game is over. Every pick joins the record of owed picks.
  if (!(counted && decideWin(finalWin()))) owedPlayChanged();
  return v;
}

bool AdvPickMaths::gameOver() const {
  if (_forceGameEnd) return true;
  if (playType() == PickForX) return _clicked >= maxPicks();
  if (playType() == PickUntilWin) return _numWins > 0;
  if (playType() == PickUntilLose)
    return (winType() == MultiplyOrLose && _winTimes < 0) || (_numWins > minWins() && !_wasLastResultWin);
  return false;
}

bool AdvPickMaths::tryForceGameEnd() {
  if (_clicked == 0) {
    if (dualPickEnabled() && !_pickingQuantity) return false;
    _winTimes = 0;
  }
  _forceGameEnd = true;
  return true;
}

Money AdvPickMaths::finalWin() const {
  Money w = currentWin();
  if (winType() == MultiplyOrLose) {
    if (w.value() < 0) {
      w = -_stake;
    } else if (w.value() > 0) {
      w = w - _stake;
    }
  }
  return PickMoney::capped(w, _stake, cappedWin());
}

void AdvPickMaths::reportEndOfGame() {
  const PickResultRow& row = PickResults::row(resultsMap(), _numWins);
  const std::any table = isFreePlayWin() ? std::any(row) : std::any();
  const Money win = finalWin();
  // The engine's own work is done before the report: the application may drop this object while
  // it handles "GAME_FINISHED".
  if (isFreePlayWin()) {
    Loging::log("Advanced Pick game awarded free plays = " + std::to_string(currentFreeplays()) +
                " at win Multiplier = " + std::to_string(currentMultiplier()));
  } else {
    Loging::log("The Advanced Pick game bonus result was " + row.result + " with a win of " +
                numberText(win.value()));
  }
  _pickingQuantity = true;
  const std::string result = row.result;
  gameResult(win, result, table);
}

void AdvPickMaths::serverSavePick(std::int32_t itemNum, std::int32_t value) {
  SaveStateEvent event(BONUS_ACTION, std::to_string(itemNum), std::to_string(value));
  dispatchEvent(event);
}

void AdvPickMaths::setForcedPicks(const std::optional<std::vector<SavedPick>>& picks) {
  if (!picks) return;
  _forcedPicks = checkedSavedItems(*picks, numItems(), "pick");
}

}  // namespace vt
