/*
 * Asks the slot screen about a symbol: its part in the last spin's wins, whether it makes a near
 * hit on a given reel, and which cells it stands in. Two tests play spins through the fixture and
 * check answers that depend on the outcome these leave in the screen. The location test brings its
 * own grid of lines, and the reel range comes from a static function that needs no screen.
 */
#include <cmath>

#include "MainSlotsFixture.h"

namespace vt::test {
namespace {

using MainSlotsSymbolQueriesTest = MainSlotsFixture;

constexpr int MAIN_SCATTER = 9;

TEST_F(MainSlotsSymbolQueriesTest, SymbolInfoFollowsThePayTableAndTheSpinsWins) {
  build();
  playRound(FOUR_TWOS);
  ASSERT_TRUE(screen->lastWin());
  ASSERT_FALSE(screen->lastWin()->winingLines.empty());
  const int lineSymbol = screen->lastWin()->winingLines[0].winSymbol;
  const auto lineInfo = screen->getCurrentSymbolInfo(lineSymbol);
  EXPECT_TRUE(lineInfo.isSymLineWin);
  EXPECT_FALSE(lineInfo.isScatter);
  EXPECT_EQ(lineInfo.scatterRun, 0);
  const auto scatter = screen->getCurrentSymbolInfo(MAIN_SCATTER);
  EXPECT_TRUE(scatter.isScatter);
  EXPECT_FALSE(scatter.isSymLineWin);
  EXPECT_TRUE(hasSymbol(scatter.bonusID));
  EXPECT_FALSE(scatter.stickySymOn);

  // A near hit: a line-win symbol anywhere, a scatter on the first three reels or with a run.
  struct Case {
    int symbol, reel;
    bool nearHit;
  };
  const int other = lineSymbol == 2 ? 3 : 2;  // a line symbol that won nothing
  // A scatter type here would be judged by its reel, and the last case, on reel 0, would then be a
  // near hit.
  ASSERT_FALSE(screen->getCurrentSymbolInfo(other).isScatter);
  // Reels count from 0, so reel 2 is the last on which a scatter needs no run. On reel 3 the run
  // that this spin gave decides.
  for (const Case& c : std::vector<Case>{{lineSymbol, 4, true},
                                         {MAIN_SCATTER, 2, true},
                                         {MAIN_SCATTER, 3, scatter.scatterRun > 1},
                                         {other, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.symbol) + " on reel " + std::to_string(c.reel));
    EXPECT_EQ(screen->isNearHit(c.symbol, c.reel), c.nearHit);
  }
}

TEST_F(MainSlotsSymbolQueriesTest, AScatterRunCountsItsSymbolsOnTheScreen) {
  build();
  queueSpin(THREE_SCATTERS);
  pressSpin();
  runUntilReports(1);
  EXPECT_EQ(screen->getCurrentSymbolInfo(MAIN_SCATTER).scatterRun, 3);
  // Reel 4 is past the first three, so only the run of 3 makes the answer true.
  EXPECT_TRUE(screen->isNearHit(MAIN_SCATTER, 4));
}

TEST_F(MainSlotsSymbolQueriesTest, ReelRangesCoverAllReelsOrOne) {
  // NaN asks for all reels. A number counts from 1, while the range counts from 0 and leaves out
  // its max, so 3 gives 2 to 3, the third reel alone.
  const auto all = MainSlots::getReelsMaxMin(std::nan(""));
  EXPECT_EQ(all.min, 0);
  EXPECT_EQ(all.max, 5);
  const auto third = MainSlots::getReelsMaxMin(3);
  EXPECT_EQ(third.min, 2);
  EXPECT_EQ(third.max, 3);
}

// Cells are indexed reel + 5 x line (line 0 the middle row, 1 the top, 2 the bottom) and name
// their screen row; a symbol outside the spin's wins shows nowhere unless all are asked for.
TEST_F(MainSlotsSymbolQueriesTest, ScreenLocationsFindTheSymbolWithinTheReelRange) {
  build();
  playRound(LOSING);
  const int other = 2;
  ASSERT_FALSE(screen->getCurrentSymbolInfo(other).isSymLineWin);
  std::vector<ScreenLine> lines(3);
  lines[0].symbols = {MAIN_SCATTER, 0, MAIN_SCATTER, 0, 0};
  lines[1].symbols = {0, MAIN_SCATTER, 0, 0, other};
  lines[2].symbols = {0, 0, MAIN_SCATTER, other, MAIN_SCATTER};
  auto found = [&](int symbol, int min, int max, bool all) {
    std::vector<std::pair<int, int>> cells;  // (index, row)
    const auto located = screen->getSymbolScreenLocations(symbol, min, max, lines, all);
    EXPECT_EQ(located.size(), 15u);
    for (std::size_t i = 0; i < located.size(); ++i) {
      if (!located[i]) continue;
      EXPECT_EQ(located[i]->reel, static_cast<int>(i % 5));
      cells.push_back({static_cast<int>(i), located[i]->line});
    }
    return cells;
  };
  using Cells = std::vector<std::pair<int, int>>;
  EXPECT_EQ(found(MAIN_SCATTER, 0, 5, false), (Cells{{0, 1}, {2, 1}, {6, 0}, {12, 2}, {14, 2}}));
  EXPECT_EQ(found(MAIN_SCATTER, 2, 3, false), (Cells{{2, 1}, {12, 2}}));
  EXPECT_EQ(found(other, 0, 5, false), Cells{});
  EXPECT_EQ(found(other, 0, 5, true), (Cells{{9, 0}, {13, 2}}));
}

}  // namespace
}  // namespace vt::test
