// Free spins still owed, on this machine's maths: the record of a series follows each draw and
// its settling, a later run takes a record back when its terms are the machine's own, and its
// slot screen then starts inside the series by itself.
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
  static inline const std::vector<int> FREE_SET_LOSING = {19, 21, 0, 26, 24};
  static inline const Record SERIES = {{"freeSpins", 2},         {"stake", 200}, {"lines", 9},       {"multiplier", 1},
                                       {"stripSet", FREE_SPIN_SET}, {"level", 2},   {"seriesWin", 450}};
  LogCapture logs;
};

TEST_F(OwedFreeSpinsTest, TheRecordCountsAnAwardFromTheDrawOnAndOnlyOnce) {
  auto maths = makeMaths(20000, 1);
  ASSERT_TRUE(maths->startBet());
  EXPECT_TRUE(maths->owedPlay().empty()) << "a paid spin owes no free spins";
  spinTo(*maths, THREE_SCATTERS);
  maths->calcWin(true);  // the screen's first evaluation, as the stops are drawn
  // The series' win starts with the award spin's.
  const Record awarded = {{"freeSpins", 10},         {"stake", 10}, {"lines", 9},       {"multiplier", 1},
                          {"stripSet", FREE_SPIN_SET}, {"level", 1},  {"seriesWin", 180}};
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

// Taken back, the series makes the maths start by itself inside it, on its own terms and strips.
TEST_F(OwedFreeSpinsTest, AResumedSeriesStartsByItselfOnItsTerms) {
  auto maths = makeMaths(20000, 1);
  EXPECT_FALSE(maths->autoStart());
  ASSERT_TRUE(maths->resumeOwedPlay(fields(SERIES)));
  EXPECT_TRUE(maths->autoStart());
  EXPECT_EQ(maths->freeSpinWin().value(), 450) << "the series counts on from what it had won";
  EXPECT_EQ(maths->gameLevel(), 2);
  EXPECT_EQ(maths->totalBet().value(), 1800);
  EXPECT_EQ(maths->freeSpins(), 2);
  EXPECT_TRUE(maths->freeSpinModeActive());
  EXPECT_FALSE(maths->inFreeSpin()) << "the screen starts the series";
  pushStops({0, 0, 0, 0, 0}, FREE_SPIN_SET);
  maths->startFreeSpins();
  EXPECT_EQ(maths->currentPaytable()->currentReelStripId(), FREE_SPIN_SET);
  maths->setGameLevel(7);
  EXPECT_EQ(maths->gameLevel(), 2) << "held while the series runs";
  EXPECT_EQ(asMap(maths->owedPlay()), SERIES) << "and written again as it was";
}

// Every term of a record is held to what this machine's tables offer; a record outside them is
// refused whole and owes nothing.
TEST_F(OwedFreeSpinsTest, ARecordOutsideTheTablesIsRefused) {
  struct Case {
    const char* field;
    double value;
    bool refused;
  };
  const Case cases[] = {
      {"freeSpins", 0, true},        {"freeSpins", 2.5, true},       {"freeSpins", 1e9, true},
      {"freeSpins", std::nan(""), true},
      {"stake", 0, true},            {"stake", -10, true},           {"stake", 1e15, true},
      {"stake", 15, true},           {"stake", 20000000, false},     // level 19's max bet, off the ladder
      {"lines", 0, true},            {"lines", 19, true},            {"lines", 18, false},  // kept after a level drop
      {"multiplier", 0, true},       {"multiplier", 2, true},        {"multiplier", 1048576, true},
      {"stripSet", 0, true},         {"stripSet", 9, true},
      {"level", -1, true},           {"level", INFINITY, true},      {"level", 999, true},   {"level", 20, false},
      {"seriesWin", -1, true},       {"seriesWin", 2.5, true},       {"seriesWin", 1e300, true},
      {"seriesWin", std::nan(""), false},  // a record of an earlier version: the series counts from nothing
  };
  for (const Case& c : cases) {
    auto maths = makeMaths(20000, 1);
    Record record = SERIES;
    record[c.field] = c.value;
    EXPECT_EQ(!maths->refusedOwedPlay(fields(record)).empty(), c.refused) << c.field << " " << c.value;
    EXPECT_EQ(maths->resumeOwedPlay(fields(record)), !c.refused) << c.field << " " << c.value;
    if (c.refused) {
      EXPECT_EQ(maths->freeSpins(), 0) << c.field << " " << c.value;
      EXPECT_FALSE(maths->autoStart());
    }
  }
  // Where no level retriggers, a series owes no more than one award: this machine's largest, 20.
  auto maths = makeMaths(20000, 1);
  Record high = SERIES;
  high["level"] = 12;
  high["freeSpins"] = 20;
  EXPECT_EQ(maths->refusedOwedPlay(fields(high)), "");
  high["freeSpins"] = 21;
  EXPECT_NE(maths->refusedOwedPlay(fields(high)), "");
}

// The bounds the start checks an amount against: the largest total bet some level allows, the
// most one spin of it can pay, and the stakes a spin hands on to a bonus game.
TEST_F(OwedFreeSpinsTest, TheLargestBetWinAndStakeHandedOn) {
  auto maths = makeMaths(20000, 1);
  EXPECT_EQ(maths->largestStake().value(), 100000000.0 * 18) << "level 20's max bet on 18 lines";
  EXPECT_EQ(maths->largestWin(Money(90)).value(), 90 * (250 + 5 + 5)) << "the best line pay, both scatters";
  EXPECT_EQ(maths->largestStakeAt(1).value(), 100 * 9) << "level 1's max bet";
  EXPECT_EQ(maths->largestStakeAt(16).value(), 3000000.0 * 18);
  EXPECT_EQ(maths->largestWinAt(1, Money(90)).value(), 90 * (250 + 5 + 5)) << "no level multiplies";
  EXPECT_EQ(maths->largestHandedOn(1, Money(900)).value(), 900) << "the bonus game is played for the total bet";
  EXPECT_TRUE(maths->handsOnStake(Money(90)));
  EXPECT_TRUE(maths->handsOnStake(Money(20000000.0 * 18)));
  EXPECT_FALSE(maths->handsOnStake(Money(95)));
  EXPECT_FALSE(maths->handsOnStake(Money(1e15)));
  EXPECT_EQ(maths->gameLevel(), 1) << "the questions leave the maths at its own level";
}

}  // namespace
}  // namespace vt
