#include "MainSlotsFixture.h"

namespace vt::test {
namespace {

using MainSlotsAutoplayTest = MainSlotsFixture;

TEST_F(MainSlotsAutoplayTest, OnePressPlaysExactlyFiftyPaidSpinsCountingDown) {
  build();
  for (int i = 0; i < 51; ++i) queueSpin(LOSING);
  std::vector<std::string> counts;
  click(screen->autoplayButton());
  EXPECT_EQ(screen->autoPlaysLeft(), 50);
  EXPECT_TRUE(screen->autoPlayWindow()->visible());
  counts.push_back(screen->autoPlayWindow()->text().toString());
  sched.advance(999);
  EXPECT_TRUE(screen->isIdle()) << "the first autoplay spin waits 1000 ms";
  sched.advance(1);
  EXPECT_FALSE(screen->isIdle());
  counts.push_back(screen->autoPlayWindow()->text().toString());
  for (Millis t = 0; t < 400000 && reports.size() < 50; t += 100) sched.advance(100);
  runUntilIdle();
  sched.advance(5000);
  EXPECT_EQ(reports.size(), 50u);
  EXPECT_EQ(screen->autoPlaysLeft(), 0);
  EXPECT_FALSE(screen->autoPlayWindow()->visible());
  EXPECT_EQ(counts, (std::vector<std::string>{"50 ", "49 "}));
  EXPECT_EQ(lastEvent("Auto Play Stopped"), nullptr) << "running out is no stop by the player";
  ASSERT_TRUE(lastEvent("Auto Play Started"));
  EXPECT_EQ(lastEvent("Auto Play Started")->params.at("autoPlays"), "50");
}

TEST_F(MainSlotsAutoplayTest, AutoplayStopsWithoutASpinWhenTheBalanceNoLongerCoversTheBet) {
  build(80);
  click(screen->autoplayButton());
  sched.advance(1000);
  EXPECT_EQ(screen->autoPlaysLeft(), 0);
  EXPECT_TRUE(screen->isIdle());
  EXPECT_TRUE(reports.empty());
}

TEST_F(MainSlotsAutoplayTest, ThePlayersStopLetsTheRoundFinishAndStartsNoFurtherSpin) {
  build();
  queueSpin(LOSING);
  queueSpin(LOSING);
  click(screen->autoplayButton());
  sched.advance(1200);
  ASSERT_FALSE(screen->isIdle());
  click(screen->autoplayButton());
  EXPECT_TRUE(lastEvent("Auto Play Stopped"));
  runUntilIdle();
  sched.advance(5000);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(screen->autoPlaysLeft(), 0);
}

// The next autoplay spin waits longer after a winning round.
TEST_F(MainSlotsAutoplayTest, TheNextSpinWaitsTwoSecondsAfterAWinAndOneAfterALoss) {
  struct Case {
    const char* what;
    std::vector<int> stops;
    Millis wait;
  };
  for (const auto& c : std::vector<Case>{{"loss", LOSING, 1000}, {"win", FOUR_TWOS, 2000}}) {
    SCOPED_TRACE(c.what);
    build();
    queueSpin(c.stops);
    queueSpin(LOSING);
    click(screen->autoplayButton());
    sched.advance(1000);
    runUntilIdle();
    Millis idleAt = sched.now();
    while (screen->isIdle() && sched.now() - idleAt < 5000) sched.advance(10);
    EXPECT_NEAR(static_cast<double>(sched.now() - idleAt), static_cast<double>(c.wait), 50);
    click(screen->autoplayButton());
    runUntilIdle();
    dropScreen();
  }
}

}  // namespace
}  // namespace vt::test
