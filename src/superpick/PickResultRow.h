#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

// One row (result name, multiplier, free plays): the record that the slot maths reads back when a
// pick game awards free plays.
#include "slots/PickResultRow.h"

namespace vt {

// Rows indexed by the number of winning picks, 0 ("NoWin") to 30 ("ThirtyWins").
using PickResultsTable = std::vector<PickResultRow>;

namespace PickResults {
inline constexpr std::int32_t ROWS = 31;

// A row that differs from the table's common values.
struct Override {
  std::int32_t numWins;
  std::int32_t multiplier;
  std::int32_t freeplays;
};

// The 31 rows "NoWin" .. "ThirtyWins", each with the given multiplier and free plays except the
// overridden ones.
PickResultsTable table(std::int32_t multiplier, std::int32_t freeplays, std::initializer_list<Override> overrides = {});

// The row for that many winning picks; counts outside the table take its nearest end, so a rule
// set that allows too many wins can never read past the last row.
const PickResultRow& row(const PickResultsTable& table, std::int32_t numWins);
}  // namespace PickResults

}  // namespace vt
