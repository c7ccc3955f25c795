// Free spins still owed, on this machine's maths: the record of a series follows each draw and
// its settling, and a later run takes the record back and plays the series out without reels.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "MachineFixture.h"
#include "app/log/Loging.h"
#include "app/maths/PlayRecords.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

class OwedFreeSpinsTest : public MachineFixture {
 protected:
  static inline const std::vector<int> THREE_SCATTERS = {19, 8, 13, 3, 9};  // set 0: pays 2 x the bet, awards 10
  static inline const std::vector<int> FREE_THREE_SCATTERS = {41, 4, 14, 0, 0};  // the free-spin set's
  static inline const std::vector<int> FREE_SET_LOSING = {19, 21, 0, 26, 24};
  static inline const std::vector<int> FREE_JACKPOT_LINE = {4, 11, 37, 3, 10};  // five jackpot symbols
  static inline const Record SERIES = {{"freeSpins", 2}, {"stake", 200}, {"lines", 9},
                                       {"multiplier", 1}, {"stripSet", FREE_SPIN_SET}, {"level", 2}};
  LogCapture logs;

  // The stops of one owed free spin: the strip-set pick, then the stops on the free-spin set.
  void queueFreeSpin(const std::vector<int>& stops) {
    random->push(0.0);
    pushStops(stops, FREE_SPIN_SET);
  }
};

TEST_F(OwedFreeSpinsTest, TheRecordCountsAnAwardFromTheDrawOnAndOnlyOnce) {
  auto maths = makeMaths(20000, 1);
  ASSERT_TRUE(maths->startBet());
  EXPECT_TRUE(maths->owedPlay().empty()) << "a paid spin owes no free spins";
  spinTo(*maths, THREE_SCATTERS);
  maths->calcWin(true);  // the screen's first evaluation, as the stops are drawn
  const Record awarded = {{"freeSpins", 10}, {"stake", 10}, {"lines", 9},
                          {"multiplier", 1}, {"stripSet", FREE_SPIN_SET}, {"level", 1}};
  EXPECT_EQ(asMap(maths->owedPlay()), awarded) << "the drawn award is owed before it is counted";
  maths->calcWin(false);  // the settling evaluation counts it
  EXPECT_EQ(maths->freeSpins(), 10);
  EXPECT_EQ(asMap(maths->owedPlay()), awarded);
  maths->calcWin(true);
  EXPECT_EQ(asMap(maths->owedPlay()), awarded) << "a later evaluation counts nothing again";

  pushStops({0, 0, 0, 0, 0}, FREE_SPIN_SET);  // the series' fresh positions
  maths->startFreeSpins();
  maths->doFreeSpin();
  EXPECT_EQ(maths->owedPlay().front().second, 9) << "the spin under way is no longer owed once it starts";
  spinTo(*maths, FREE_SET_LOSING, FREE_SPIN_SET);
  maths->calcWin(true);
  EXPECT_EQ(maths->owedPlay().front().second, 9);
}

TEST_F(OwedFreeSpinsTest, AResumedSeriesIsPlayedOutOnItsTermsWithTheSpinsItAwards) {
  auto maths = makeMaths(20000, 1);
  ASSERT_TRUE(maths->resumeOwedPlay(fields(SERIES)));
  EXPECT_EQ(maths->gameLevel(), 2);
  EXPECT_EQ(maths->totalBet().value(), 1800);
  EXPECT_TRUE(maths->freeSpinModeActive());
  pushStops({0, 0, 0, 0, 0}, FREE_SPIN_SET);
  queueFreeSpin(FREE_THREE_SCATTERS);
  const auto first = maths->playOwedPart();
  ASSERT_TRUE(first);
  EXPECT_TRUE(maths->inFreeSpin());
  EXPECT_EQ(first->result, "ThreeScatter");
  EXPECT_GE(first->win.value(), 2 * 1800) << "the scatters pay on the series' stake";
  EXPECT_EQ(first->bonus.value(), 1800) << "a bonus game would be played for the total bet";
  EXPECT_EQ(maths->freeSpins(), 1 + 10) << "the spins it awards join the series";
  int played = 1;
  for (;;) {
    if (maths->freeSpins() > 0) queueFreeSpin(FREE_SET_LOSING);
    const auto part = maths->playOwedPart();
    if (!part) break;
    EXPECT_EQ(part->result, "NoWin");
    EXPECT_EQ(part->win.value(), 0);
    ++played;
  }
  EXPECT_EQ(played, 12);
  EXPECT_EQ(random->remaining(), 0u);
  EXPECT_TRUE(maths->owedPlay().empty());
}

TEST_F(OwedFreeSpinsTest, AJackpotWonInAnOwedSpinIsPaidAndStartsAgainAtThisMachinesValue) {
  auto maths = makeMaths(20000, 1);
  maths->updateProgressive(Money(250000), 0, 0);
  Record one = SERIES;
  one["freeSpins"] = 1;
  ASSERT_TRUE(maths->resumeOwedPlay(fields(one)));
  pushStops({0, 0, 0, 0, 0}, FREE_SPIN_SET);
  queueFreeSpin(FREE_JACKPOT_LINE);
  const auto part = maths->playOwedPart();
  ASSERT_TRUE(part);
  EXPECT_EQ(part->result, "FiveJackpotSymbol");
  EXPECT_GT(part->win.value(), 250000);
  EXPECT_EQ(maths->progressiveJackpots().front().value(), MainSlotsMaths::JACKPOT_RESET);
  EXPECT_FALSE(maths->playOwedPart());
}

TEST_F(OwedFreeSpinsTest, ARecordThatCannotBeRightIsRefusedAndOwesNothing) {
  const std::pair<const char*, double> damaged[] = {
      {"freeSpins", 0},   {"freeSpins", 2.5}, {"freeSpins", 1e9},   {"freeSpins", std::nan("")},
      {"stake", 0},       {"stake", -10},     {"lines", 0},         {"lines", 31},
      {"multiplier", 0},  {"stripSet", 9},    {"level", -1},        {"level", INFINITY},
  };
  for (const auto& [field, value] : damaged) {
    auto maths = makeMaths(20000, 1);
    Record record = SERIES;
    record[field] = value;
    EXPECT_FALSE(maths->resumeOwedPlay(fields(record))) << field << " " << value;
    EXPECT_FALSE(maths->playOwedPart()) << field << " " << value;
    EXPECT_EQ(maths->freeSpins(), 0);
  }
  EXPECT_TRUE(logs.contains("A record of owed free spins that cannot be right was refused"));
}

}  // namespace
}  // namespace vt
