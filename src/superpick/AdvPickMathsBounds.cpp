// What a record of this pick game may hold: the picks a game of its rule set can have made, and the
// most one of its games can win.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "superpick/AdvPickMaths.h"
#include "superpick/PickMoney.h"

namespace vt {

namespace {

bool whole(double value, double lowest, double highest) {
  return std::isfinite(value) && value == std::floor(value) && value >= lowest && value <= highest;
}

}  // namespace

std::string AdvPickMaths::refusedOwedPlay(const RecordField& field) {
  if (playType() != PickForX) return "this game owes no picks";
  const double stake = field(OWED_STAKE), picks = field(OWED_PICKS);
  if (!std::isfinite(stake) || stake <= 0) return "a stake of " + std::to_string(stake);
  // A game that owes picks is not over.
  if (!whole(picks, 0, maxPicks() - 1)) return std::to_string(picks) + " picks made in a game of " + std::to_string(maxPicks());
  // The deal, when the record has one, is the rule set's list in some order.
  std::map<double, int> left;
  for (const std::int32_t value : _rules.winList) ++left[value];
  const bool dealt = !std::isnan(field(dealField(0)));
  std::vector<double> deal;
  for (std::size_t entry = 0; dealt && entry < _rules.winList.size(); ++entry) {
    deal.push_back(field(dealField(entry)));
    if (left[deal.back()]-- <= 0) return "the deal holds " + std::to_string(deal.back()) + ", which the rules do not";
  }
  if (dealt) {
    left.clear();
    for (const std::int32_t value : _rules.winList) ++left[value];
  }
  // Each pick is of an item not picked before, showing a value the deal puts there (without a
  // deal, one still in the list).
  std::vector<double> items;
  for (std::size_t n = 0; n < static_cast<std::size_t>(picks); ++n) {
    const double item = field(pickField(n, "item")), value = field(pickField(n, "value"));
    if (!whole(item, 0, numItems() - 1) || std::find(items.begin(), items.end(), item) != items.end())
      return "pick " + std::to_string(n) + " is of item " + std::to_string(item);
    const bool shown = dealt ? deal[static_cast<std::size_t>(item)] == value : left[value]-- > 0;
    if (!shown) return "pick " + std::to_string(n) + " shows " + std::to_string(value) + ", which its item does not hide";
    items.push_back(item);
  }
  return {};
}

// The rule set's best values picked in turn, as many as a game allows: no game wins more.
Money AdvPickMaths::largestWin(Money stake) {
  std::vector<std::int32_t> best = _rules.winList;
  std::sort(best.begin(), best.end(), std::greater<>());
  std::int64_t factor = PickMoney::startFactor(winType()), largest = factor;
  for (std::size_t n = 0; n < best.size() && n < static_cast<std::size_t>(maxPicks()); ++n) {
    factor = PickMoney::foldValue(winType(), factor, best[n]);
    largest = std::max(largest, factor);
  }
  const Money win = stake * static_cast<double>(largest);
  return winType() == MultiplyOrLose ? win - stake : win;
}

}  // namespace vt
