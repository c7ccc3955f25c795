#include "superpick/PickResultRow.h"

#include <algorithm>

#include "app/flow/GameResultNames.h"
#include "app/log/Loging.h"

namespace vt {

PickResultsTable PickResults::table(std::int32_t multiplier, std::int32_t freeplays,
                                    std::initializer_list<Override> overrides) {
  PickResultsTable rows;
  rows.reserve(ROWS);
  for (std::int32_t n = 0; n < ROWS; ++n) rows.push_back({GameResultNames::countedWins(n), multiplier, freeplays});
  for (const Override& o : overrides) {
    rows.at(static_cast<std::size_t>(o.numWins)).multiplier = o.multiplier;
    rows.at(static_cast<std::size_t>(o.numWins)).freeplays = o.freeplays;
  }
  return rows;
}

const PickResultRow& PickResults::row(const PickResultsTable& table, std::int32_t numWins) {
  if (table.empty()) Loging::fail("A pick game has an empty results table.");
  const auto last = static_cast<std::int32_t>(table.size()) - 1;
  return table[static_cast<std::size_t>(std::clamp(numWins, 0, last))];
}

}  // namespace vt
