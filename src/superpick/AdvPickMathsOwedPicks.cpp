// Picks still owed: the record of a game of a fixed number of picks cut short, taken back by a
// later run and played out there without the screen.
#include <algorithm>
#include <cmath>

#include "app/log/Loging.h"
#include "platform/core/Random.h"
#include "superpick/AdvPickMaths.h"

namespace vt {

bool AdvPickMaths::picked(std::int32_t itemNum) const {
  return std::any_of(_picks.begin(), _picks.end(), [&](const auto& pick) { return pick.first == itemNum; });
}

GameMaths::PlayRecord AdvPickMaths::owedPlay() const {
  if (!owesPicks()) return {};
  PlayRecord record = {{OWED_STAKE, _stake.value()}, {OWED_PICKS, static_cast<double>(_picks.size())}};
  for (std::size_t n = 0; n < _picks.size(); ++n) {
    record.emplace_back(pickField(n, "item"), _picks[n].first);
    record.emplace_back(pickField(n, "value"), _picks[n].second);
  }
  return record;
}

bool AdvPickMaths::resumeOwedPlay(const RecordField& field) {
  const double stake = field(OWED_STAKE);
  const double picks = field(OWED_PICKS);
  if (!owesPicks() || !std::isfinite(stake) || stake < 0 || !std::isfinite(picks) || picks < 0 || picks > numItems()) {
    Loging::log("A record of owed picks that cannot be right was refused");
    return false;
  }
  _stake = Money(stake);
  for (std::size_t n = 0; n < static_cast<std::size_t>(picks) && owesPicks(); ++n) {
    if (replayPick(field(pickField(n, "item")), field(pickField(n, "value")))) continue;
    Loging::log("Recorded pick " + std::to_string(n) + " cannot have been made; it and the picks after it are drawn again");
    break;
  }
  return true;
}

// The value comes from an entry not yet shown (a dealt item or the hidden rest of the table) of
// the same kind as the item, and trades places with the value the item was dealt here.
bool AdvPickMaths::replayPick(double itemNum, double value) {
  if (!std::isfinite(itemNum) || itemNum != std::floor(itemNum) || itemNum < 0 || itemNum >= numItems()) return false;
  const auto item = static_cast<std::int32_t>(itemNum);
  if (picked(item) || !itemDue(item)) return false;
  for (std::size_t entry = 0; entry < _winTable.size(); ++entry) {
    const auto other = static_cast<std::int32_t>(entry);
    if (_winTable[entry] != value || picked(other) || isMultiplierType(other) != isMultiplierType(item)) continue;
    std::swap(_winTable[entry], _winTable[static_cast<std::size_t>(item)]);
    itemClicked(item);
    return true;
  }
  return false;
}

std::optional<GameMaths::PlayedPart> AdvPickMaths::playOwedPart() {
  if (!owesPicks()) return std::nullopt;
  const Money before = owed();
  while (owesPicks()) {
    std::vector<std::int32_t> due;
    for (std::int32_t item = 0; item < numItems(); ++item)
      if (!picked(item) && itemDue(item)) due.push_back(item);
    // No item left to take the pick (a table with fewer items than picks): the game is over.
    if (due.empty()) {
      _forceGameEnd = true;
      break;
    }
    itemClicked(due[Random::shared().index(due.size())]);
  }
  const Money win = finalWin();
  return PlayedPart{Money(win.value() - before.value()), PickResults::row(resultsMap(), _numWins).result, Money::zero};
}

}  // namespace vt
