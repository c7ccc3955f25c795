// Picks still owed: the record of a game of a fixed number of picks cut short (its stake, its deal
// and the picks made), taken back by a later run, whose screen then comes back on the same deal
// and makes the recorded picks again (the forced picks) before the player makes the rest.
#include <algorithm>
#include <cmath>

#include "superpick/AdvPickMaths.h"

namespace vt {

bool AdvPickMaths::picked(std::int32_t itemNum) const {
  return std::any_of(_picks.begin(), _picks.end(), [&](const auto& pick) { return pick.first == itemNum; });
}

// The picks a resumed game still has to make again count as made: a run that ends while the
// screen replays them keeps every one of them.
GameMaths::PlayRecord AdvPickMaths::owedPlay() const {
  if (!owesPicks()) return {};
  std::vector<std::pair<std::int32_t, std::int32_t>> picks = _picks;
  for (const std::int32_t item : _forcedPicks)
    if (!picked(item)) picks.emplace_back(item, itemValue(item, false));
  PlayRecord record = {{OWED_STAKE, _stake.value()}, {OWED_PICKS, static_cast<double>(picks.size())}};
  for (std::size_t n = 0; n < picks.size(); ++n) {
    record.emplace_back(pickField(n, "item"), picks[n].first);
    record.emplace_back(pickField(n, "value"), picks[n].second);
  }
  for (std::size_t entry = 0; entry < _winTable.size(); ++entry) record.emplace_back(dealField(entry), _winTable[entry]);
  return record;
}

// The record has passed refusedOwedPlay. Without a deal (an older record), the picked items are
// dealt the values they showed and the others a random order of the rest.
bool AdvPickMaths::resumeOwedPlay(const RecordField& field) {
  if (!refusedOwedPlay(field).empty()) return false;
  _stake = Money(field(OWED_STAKE));
  if (!std::isnan(field(dealField(0)))) {
    for (std::size_t entry = 0; entry < _winTable.size(); ++entry)
      _winTable[entry] = static_cast<std::int32_t>(field(dealField(entry)));
  }
  std::vector<SavedPick> picks;
  for (std::size_t n = 0; n < static_cast<std::size_t>(field(OWED_PICKS)); ++n) {
    const auto item = static_cast<std::int32_t>(field(pickField(n, "item")));
    dealAt(item, static_cast<std::int32_t>(field(pickField(n, "value"))), picks);
    picks.push_back({item});
  }
  setForcedPicks(picks);
  return true;
}

// Puts `value` on `item`, trading places with an entry of that value not yet taken by an earlier
// pick; a deal taken back already holds it there.
void AdvPickMaths::dealAt(std::int32_t item, std::int32_t value, const std::vector<SavedPick>& earlier) {
  const auto index = static_cast<std::size_t>(item);
  if (_winTable[index] == value) return;
  for (std::size_t entry = 0; entry < _winTable.size(); ++entry) {
    const bool taken = std::any_of(earlier.begin(), earlier.end(), [&](const SavedPick& p) { return p.item == static_cast<std::int64_t>(entry); });
    if (entry == index || taken || _winTable[entry] != value) continue;
    std::swap(_winTable[entry], _winTable[index]);
    return;
  }
}

}  // namespace vt
