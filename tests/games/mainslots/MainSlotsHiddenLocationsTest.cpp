#include <cmath>

#include "MainSlotsFixture.h"

namespace vt::test {
namespace {

using MainSlotsHiddenLocationsTest = MainSlotsFixture;

constexpr double NONE = std::nan("");

// The hidden-symbol overlay is read [row][reel] with row 0 the top; its cells are listed as a
// symbol's are, at reel + 5 x screen line (0 the middle, 1 the top, 2 the bottom), each naming its
// screen row and reel.
TEST_F(MainSlotsHiddenLocationsTest, HiddenCellsAreListedLikeASymbolsCellsWithinTheReelRange) {
  const SymbolOverlay overlay = {{5, NONE, NONE, NONE, 2},   // top row
                                 {NONE, 2, NONE, NONE, NONE},  // middle row
                                 {1, NONE, NONE, 4, NONE}};    // bottom row
  using Cells = std::vector<std::pair<int, BonusPickLocation>>;  // (index, location)
  struct Case {
    const char* name;
    SymbolOverlay overlay;
    int min, max;
    Cells cells;
  } cases[] = {
      {"every reel", overlay, 0, 5, {{1, {1, 1}}, {5, {0, 0}}, {9, {0, 4}}, {10, {2, 0}}, {13, {2, 3}}}},
      {"one reel", overlay, 3, 4, {{13, {2, 3}}}},
      {"a range beyond the reels", overlay, -2, 9, {{1, {1, 1}}, {5, {0, 0}}, {9, {0, 4}}, {10, {2, 0}}, {13, {2, 3}}}},
      {"no overlay", {}, 0, 5, {}},
      {"a short overlay", {{NONE, 7}}, 0, 5, {{6, {0, 1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto located = MainSlots::hiddenSymbolsScreenLocations(c.overlay, c.min, c.max);
    ASSERT_EQ(located.size(), 15u);
    Cells cells;
    for (std::size_t i = 0; i < located.size(); ++i)
      if (located[i]) cells.push_back({static_cast<int>(i), *located[i]});
    EXPECT_EQ(cells, c.cells);
  }
}

TEST_F(MainSlotsHiddenLocationsTest, ThisMachineHidesNothing) {
  build();
  playRound(THREE_SCATTERS);
  for (const auto& cell : screen->getHiddenSymbolsScreenLocations(0, 5)) EXPECT_FALSE(cell);
}

}  // namespace
}  // namespace vt::test
