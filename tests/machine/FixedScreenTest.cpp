/*
 * Puts the reels on chosen stops and checks the evaluation of the screen they show. The first test
 * settles a table of screens and compares totals, awards and the jackpot; the others use the
 * showing evaluation to look at single records. In each, the stops and any stake have to be set
 * before calcWin, which evaluates the maths as it stands.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MachineFixture.h"

namespace vt {
namespace {

using FixedScreenTest = MachineFixture;

// Screens of the normal set, evaluated as the settling evaluation at a stake and line count.
TEST_F(FixedScreenTest, ScreensOfTheNormalSet) {
  // `stake` is per line and `total` is everything paid, jackpot included. `scatterWin` also holds
  // what bonus symbols pay, and `winningLines` counts only line wins, so a screen can pay with no
  // winning line.
  struct Case {
    const char* what;
    std::vector<int> stops;
    double stake;
    int lines;
    double total;
    std::string result;
    double scatterWin;
    int freeSpins;
    bool jackpot;
    int winningLines;
  };
  constexpr double JACKPOT = 123456;
  // Screen wins follow the total bet: four bonus symbols at 10 x 9 = 90 pay 3 x 90 = 270. Line
  // wins follow the stake: five wilds pay 250 x 10 = 2500. The jackpot needs a large enough total
  // bet as well: the same stops pay it at 200 x 5 = 1000 but not at 100 x 9 = 900.
  const std::vector<Case> cases = {
      {"all stops 0: four bonus symbols", {0, 0, 0, 0, 0}, 10, 9, 270, "FourBonusSymbol", 270, 0, false, 0},
      {"five jackpot symbols, total bet 900", {4, 11, 37, 3, 10}, 100, 9, 26500, "FiveJackpotSymbol", 0, 0, false, 2},
      {"five jackpot symbols, total bet 1000", {4, 11, 37, 3, 10}, 200, 5, 53000 + JACKPOT, "FiveJackpotSymbol", 0, 0,
       true, 2},
      {"wilds completing a jackpot line", {5, 9, 37, 3, 10}, 200, 9, 50000 + JACKPOT, "FiveJackpotSymbol", 0, 0, true, 1},
      {"wilds completing a jackpot line below the opening bet", {5, 9, 37, 3, 10}, 100, 9, 25000, "FiveJackpotSymbol",
       0, 0, false, 1},
      {"a line of only wilds", {5, 9, 3, 2, 19}, 10, 9, 2500, "FiveInARow", 0, 0, false, 1},
      {"three scatters at total bet 90", {19, 8, 13, 3, 9}, 10, 9, 180, "ThreeScatter", 180, 10, false, 0},
      {"three scatters and two bonus symbols", {33, 31, 13, 33, 29}, 10, 9, 180, "ThreeScatter", 180, 10, false, 0},
      {"three bonus symbols and two scatters", {38, 0, 24, 18, 9}, 10, 9, 90, "ThreeBonusSymbol", 90, 0, false, 0},
      {"five scatters", {32, 2, 14, 19, 9}, 10, 9, 450, "FiveScatter", 450, 20, false, 0},
      {"four 2s from reel 0", {37, 37, 13, 33, 9}, 10, 9, 400, "FourInARow", 0, 0, false, 1},
      {"a paying run beyond the played lines", {37, 37, 13, 33, 9}, 10, 3, 0, "NoWin", 0, 0, false, 0},
      {"two jackpot lines pay the jackpot once", {24, 23, 12, 3, 20}, 200, 9, 102400 + JACKPOT, "FiveJackpotSymbol",
       0, 0, true, 3},
      {"four wilds before a scatter", {5, 9, 3, 2, 9}, 10, 9, 0, "NoWin", 0, 0, false, 0},
      {"top stake, five wilds", {5, 9, 3, 2, 19}, 100'000'000, 1, 25'000'000'000.0, "FiveInARow", 0, 0, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto maths = makeMaths(1e12, 20);
    // The jackpot amount has to be in place before the evaluation that may pay it out.
    maths->updateProgressive(Money(JACKPOT), 0, 0);
    maths->setLinesAndStakePerLine(c.lines, Money(c.stake));
    spinTo(*maths, c.stops);
    const auto result = maths->calcWin(false);
    // Exact comparison works because these are whole amounts far below 2^53, which a double holds
    // without rounding.
    EXPECT_EQ(result.winTotal.value(), c.total);
    EXPECT_EQ(result.bonusResult, c.result);
    EXPECT_EQ(result.onScreenResults.totalScatterWin, c.scatterWin);
    EXPECT_EQ(maths->freeSpins(), c.freeSpins);
    EXPECT_EQ(result.progressiveTriggered, c.jackpot);
    // The jackpot is reported on its own here and is also part of winTotal above.
    EXPECT_EQ(result.progressiveWin.value(), c.jackpot ? JACKPOT : 0);
    EXPECT_EQ(static_cast<int>(result.lineResults.winingLines.size()), c.winningLines);
  }
}

TEST_F(FixedScreenTest, AllStopsZeroShowsTheDesignedScreen) {
  auto maths = makeMaths();
  spinTo(*maths, {0, 0, 0, 0, 0});
  const auto result = maths->calcWin(true);
  // Rows run from top to bottom with one symbol per reel. Symbol 8 shows four times, on reels 0,
  // 1, 3 and 4, which is the count of 4 checked below; the gap on reel 2 does not matter.
  EXPECT_EQ(rows(result), (std::vector<std::vector<int>>{{2, 4, 1, 2, 6}, {6, 8, 3, 8, 8}, {8, 2, 5, 5, 7}}));
  EXPECT_EQ(result.lineResults.maxRun, 0);
  EXPECT_EQ(result.onScreenResults.bonusSymbolRuns[1], 4);
  EXPECT_EQ(result.minimumRunsNeeded, std::vector<int>(10, 3));
}

// Symbol 0 is the wild and 1 the jackpot symbol, so two wilds and three jackpot symbols make a run
// of five credited to symbol 1.
TEST_F(FixedScreenTest, WinningLineRecordsTheRunAndItsWilds) {
  auto maths = makeMaths(20000, 9);
  maths->setLinesAndStakePerLine(9, Money(100));
  spinTo(*maths, {5, 9, 37, 3, 10});
  const auto result = maths->calcWin(true);
  ASSERT_EQ(result.lineResults.winingLines.size(), 1u);
  const auto& line = result.lineResults.winingLines[0];
  EXPECT_EQ(line.number, 0);
  EXPECT_EQ(line.symbols, (std::vector<int>{0, 0, 1, 1, 1}));
  EXPECT_EQ(line.winSymbol, 1);
  EXPECT_EQ(line.run, 5);
  EXPECT_EQ(line.stops.size(), 5u);
  // The middle row shows the position after the stop, and the strip wraps: (37 + 1) mod 38 = 0.
  EXPECT_EQ(line.stops[2], (ReelAndStop{2, 0, 1}));  // stop 37 of 38, middle row
  EXPECT_EQ(line.winLineWilds[0], 0);
  // Positions of the line without a wild hold NaN, which has to be tested with isnan because it
  // compares unequal even to itself.
  EXPECT_TRUE(std::isnan(line.winLineWilds[2]));
  EXPECT_EQ(maths->numberOfMaxLineRunWins(), 1);
}

// Only the last stop differs from the line of five wilds, 9 in place of 19. The scatter there ends
// the run, and four wilds alone pay nothing, yet the animation flag is still set.
TEST_F(FixedScreenTest, FourWildsBeforeAScatterAnimateTheBonusWithoutPaying) {
  auto maths = makeMaths();
  spinTo(*maths, {5, 9, 3, 2, 9});
  const auto result = maths->calcWin(true);
  EXPECT_TRUE(result.lineResults.winingLines.empty());
  EXPECT_TRUE(result.lineResults.bonusSetForAnimate);
  EXPECT_EQ(result.winTotal.value(), 0);
}

}  // namespace
}  // namespace vt
