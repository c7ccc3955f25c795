#include <gtest/gtest.h>

#include "MachineFixture.h"
#include "app/events/StakeChangedEvent.h"

namespace vt {
namespace {

using StakeTest = MachineFixture;

TEST_F(StakeTest, StakeStepsWithAndWithoutWrap) {
  enum Op { UP, DOWN };
  struct Case {
    int level;
    double stake;
    Op op;
    bool wrap;
    double expected;
  };
  const std::vector<Case> cases = {
      {20, 50, UP, false, 100},          {20, 10, DOWN, false, 10},          {20, 10, DOWN, true, 10'000'000},
      {20, 10'000'000, UP, false, 10'000'000}, {20, 10'000'000, UP, true, 10}, {20, 100, DOWN, false, 50},
      // The max bet of the top levels is off the ladder: the step goes to the neighbouring step.
      {19, 20'000'000, DOWN, false, 10'000'000}, {19, 20'000'000, UP, false, 20'000'000},
      {19, 20'000'000, UP, true, 10},      {20, 100'000'000, DOWN, true, 10'000'000},
      {20, 15, UP, false, 20},             {20, 15, DOWN, false, 10},           {20, 5, DOWN, true, 10'000'000},
  };
  for (const auto& c : cases) {
    auto maths = makeMaths(20000, c.level);
    maths->setStake(Money(c.stake));
    int events = 0;
    double announced = 0;
    maths->addEventListener(StakeChangedEvent::STAKE_CHANGED, [&](Event& e) {
      ++events;
      announced = e.as<StakeChangedEvent>().stake().value();
    });
    c.op == UP ? maths->stakeIncrease(c.wrap) : maths->stakeDecrease(c.wrap);
    EXPECT_EQ(maths->stake().value(), c.expected) << c.stake << (c.op == UP ? " up" : " down") << " wrap " << c.wrap;
    EXPECT_EQ(events, 1);
    EXPECT_EQ(announced, c.expected * maths->lines());
  }
}

TEST_F(StakeTest, LinesStepWithinTheLevel) {
  auto maths = makeMaths(20000, 0);
  ASSERT_EQ(maths->lines(), 9);
  maths->linesIncrease(false);
  EXPECT_EQ(maths->lines(), 9);
  maths->linesIncrease(true);
  EXPECT_EQ(maths->lines(), 1);
  maths->linesDecrease(true);
  EXPECT_EQ(maths->lines(), 9);
  maths->setLinesAndStakePerLine(1, Money(10));
  maths->linesDecrease(false);
  EXPECT_EQ(maths->lines(), 1);
}

TEST_F(StakeTest, LimitsAndMaxBetByLevel) {
  struct Case {
    int level;
    int maxLines;
    double maxStake;
  };
  for (const auto& c : {Case{0, 9, 100}, Case{4, 9, 400}, Case{5, 12, 500}, Case{11, 12, 50000}, Case{12, 15, 100000},
                        Case{16, 18, 3'000'000}, Case{19, 18, 20'000'000}, Case{20, 18, 100'000'000},
                        Case{25, 18, 100'000'000}}) {
    auto maths = makeMaths(20000, c.level);
    EXPECT_EQ(maths->maxLines(), c.maxLines) << c.level;
    std::vector<double> announced;
    maths->addEventListener(StakeChangedEvent::STAKE_CHANGED,
                            [&](Event& e) { announced.push_back(e.as<StakeChangedEvent>().stake().value()); });
    maths->betMax();
    EXPECT_EQ(maths->stake().value(), c.maxStake) << c.level;
    EXPECT_EQ(maths->lines(), c.maxLines);
    EXPECT_EQ(announced, (std::vector<double>{c.maxStake * c.maxLines}));
    EXPECT_EQ(maths->stakeSteps().size(), 35u);
    EXPECT_EQ(maths->stakeSteps().front().value(), 10);
    EXPECT_EQ(maths->stakeSteps().back().value(), 10'000'000);
  }
}

TEST_F(StakeTest, TheBalanceMustCoverTheTotalBet) {
  for (const auto& [balance, covered] : {std::pair{900.0, true}, {899.0, false}, {901.0, true}}) {
    auto maths = makeMaths(balance, 2);
    maths->setLinesAndStakePerLine(9, Money(100));
    EXPECT_EQ(maths->canPlaceBet(), covered) << balance;
  }
}

TEST_F(StakeTest, AFreshObjectTakesItsLevelAtOnce) {
  auto maths = makeMaths(20000, 1);
  EXPECT_EQ(maths->stake().value(), 10);
  maths->setGameLevel(16);
  EXPECT_EQ(maths->gameLevel(), 16);
  EXPECT_EQ(maths->maxLines(), 18);
  EXPECT_EQ(maths->lines(), 9);  // the level does not change the bet
}

}  // namespace
}  // namespace vt
