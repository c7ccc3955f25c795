#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vt {

// One row of a pick game's results table: the result name reported for that many winning picks,
// and the free spins (at `multiplier` times the wins) it awards under free-play wins. This is the
// record a pick game hands back in "GAME_FINISHED" when it awards free plays.
struct PickResultRow {
  std::string result;
  std::int32_t multiplier = 1;
  std::int32_t freeplays = 0;
  bool operator==(const PickResultRow&) const = default;
};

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
