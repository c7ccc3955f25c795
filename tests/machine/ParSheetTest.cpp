/*
 * Checks the exactly computed figures of the par sheet against a simulation of a million spins for
 * each of the two strip sets. The simulation draws reel positions, evaluates them with the
 * machine's own maths and collects one sample per figure. Each mean must then lie within three
 * standard errors of the exact value. A separate sum test covers the free spins that a paid spin
 * leads to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "machine/MainSlotsMaths.h"
#include "machine/MainSlotsPayTable.h"
#include "platform/core/Random.h"
#include "slots/ParSheet.h"

namespace vt {
namespace {

// Running mean and standard error of one figure.
struct Sample {
  double sum = 0, squares = 0;
  void add(double x) {
    sum += x;
    squares += x * x;
  }
  double mean(double n) const { return sum / n; }
  // The variance is the mean of the squares less the square of the mean. Rounding can push it just
  // below zero when all values are alike, so it is held at zero before the root. The values 0 and
  // 2 give a mean of 1, a variance of 1 and an error of about 0.71.
  double standardError(double n) const { return std::sqrt(std::max(squares / n - mean(n) * mean(n), 0.0) / n); }
};

struct Simulated {
  Sample line, scatter, bonus, threeScatters, threeBonus, freeSpins;
};

// Spins drawn by the real reel positions and evaluated by the real calcWin.
Simulated simulate(MainSlotsMaths& maths, int spins) {
  Simulated s;
  const double bet = maths.totalBet().value();
  for (int spin = 0; spin < spins; ++spin) {
    maths.reelPositions()->nextReelPositions();
    // The settling evaluation, calcWin(false), would add awarded free spins to the maths. This one
    // leaves them uncounted, so no series builds up over the run.
    const auto result = maths.calcWin(true);
    const auto& screen = result.onScreenResults;
    s.line.add(result.lineResults.winTotal.value() / bet);
    s.scatter.add(screen.bonusSymbolWins[MAIN_SCATTER] / bet);
    s.bonus.add(screen.bonusSymbolWins[BONUS_SYMBOL] / bet);
    // The comparison adds 1 or 0, which makes the mean the share of spins with three or more.
    s.threeScatters.add(screen.bonusSymbolRuns[MAIN_SCATTER] >= 3);
    s.threeBonus.add(screen.bonusSymbolRuns[BONUS_SYMBOL] >= 3);
    s.freeSpins.add(maths.lastFreeSpins());
  }
  return s;
}

void expectAgreement(const ParSheetFigures& exact, const Simulated& s, double n) {
  const struct {
    const char* name;
    double exact;
    const Sample& sample;
  } figures[] = {{"line return", exact.lineReturn, s.line},       {"scatter return", exact.scatterReturn, s.scatter},
                 {"bonus return", exact.bonusReturn, s.bonus},     {"3+ scatters", exact.threeScatters, s.threeScatters},
                 {"3+ bonus symbols", exact.threeBonus, s.threeBonus}, {"free spins", exact.freeSpins, s.freeSpins}};
  for (const auto& f : figures) {
    const double error = f.sample.standardError(n);
    // The small constant absorbs rounding where a figure never varies and its standard error is
    // zero, such as bonus symbols on the free-spin strips.
    EXPECT_LE(std::abs(f.sample.mean(n) - f.exact), 3 * error + 1e-12)
        << f.name << ": exact " << f.exact << ", simulated " << f.sample.mean(n) << " +- " << error;
  }
}

class ParSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef NDEBUG
    // scripts/test prints the line below for every skipped test.
    GTEST_SKIP() << "[ skip ] ParSheetTest: its million simulated spins per strip set take half a minute each "
                    "under the sanitizers against a second in the optimised build, which runs them";
#endif
  }
  static constexpr int SPINS = 1'000'000;
  ScopedRandom scoped{std::make_shared<SeededRandom>(20261226)};
  std::shared_ptr<PayTable> table = PayTable::create<MainSlotsPayTable>();
};

TEST_F(ParSheetTest, NormalSetAgreesWithOneMillionSpins) {
  const auto exact = ParSheet::exact(*table, 0);
  EXPECT_GT(exact.lineReturn, 0.3);
  EXPECT_GT(exact.threeBonus, 0);
  auto maths = MainSlotsMaths::make(Money(1e12), Money::zero);
  maths->setMaxNumGameLevels(21);
  maths->setGameLevel(16);
  maths->betMax();
  ASSERT_EQ(maths->lines(), 18);
  // Keeps the 18 lines set by betMax but lowers the total bet to 18 x 10 = 180, where 1000 would
  // open the jackpot.
  maths->setStake(Money(10));  // below the jackpot's opening bet: line pays only
  expectAgreement(exact, simulate(*maths, SPINS), SPINS);
}

TEST_F(ParSheetTest, FreeSpinSetAgreesWithOneMillionSpins) {
  const auto exact = ParSheet::exact(*table, 1);
  EXPECT_EQ(exact.threeBonus, 0);  // no bonus symbol on the free-spin strips
  EXPECT_EQ(exact.bonusReturn, 0);
  // Below one, a retriggering series has a finite expected length, which freeSpinsPerPaidSpin
  // relies on.
  EXPECT_LT(exact.freeSpins, 1);
  auto maths = MainSlotsMaths::make(Money(1e12), Money::zero);
  maths->setMaxNumGameLevels(21);
  maths->setGameLevel(9);  // free spins re-trigger
  maths->setLinesAndStakePerLine(12, Money(10));
  // Puts the maths on the free-spin strips, so the positions are drawn from the set computed
  // above.
  maths->startFreeSpins();
  expectAgreement(exact, simulate(*maths, SPINS), SPINS);
}

TEST(ParSheetSumTest, FreeSpinsPerPaidSpinWithAndWithoutRetrigger) {
  EXPECT_DOUBLE_EQ(ParSheet::freeSpinsPerPaidSpin(0.2, 0.5, false), 0.2);
  // With retriggers each free spin yields 0.5 more on average, so the sum is 0.2 / (1 - 0.5) =
  // 0.4.
  EXPECT_DOUBLE_EQ(ParSheet::freeSpinsPerPaidSpin(0.2, 0.5, true), 0.4);
}

}  // namespace
}  // namespace vt
