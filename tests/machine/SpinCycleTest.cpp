/*
 * Follows a spin through the maths on the virtual clock: the stake is taken, the spin is
 * requested, the stops arrive after a delay, the screen is evaluated and the finished game is
 * reported. Listeners on the maths record which events come, when, and with what amounts. Other
 * tests cover the jackpot's opening bet and payout, the handover of state to a new maths object,
 * and free spins set by a bonus game.
 */
#include <gtest/gtest.h>

#include "MachineFixture.h"
#include "app/events/BalanceChangedEvent.h"
#include "app/events/GameFinishedEvent.h"
#include "app/events/ProgressiveEvent.h"
#include "app/events/StakeChangedEvent.h"
#include "slots/PickResultRow.h"
#include "slots/SlotEvents.h"

namespace vt {
namespace {

class SpinCycleTest : public MachineFixture {
 protected:
  std::vector<std::string> events;
  // Logs each of the four event types with the virtual time it came at, for example "LOADED@250",
  // so that one vector comparison checks both order and timing. The listeners write to the
  // fixture, which outlives a maths object local to the test body.
  void record(SlotsMaths& maths) {
    for (const auto* type : {&BalanceChangedEvent::BALANCE_CHANGED, &ServerSpinRequestEvent::REQUEST_SPIN,
                             &ReelStopsLoadedEvent::LOADED, &GameFinishedEvent::GAME_FINISHED}) {
      maths.addEventListener(*type, [this](Event& e) { events.push_back(e.type() + "@" + std::to_string(sched.now())); },
                             {this, *type});
    }
  }
};

TEST_F(SpinCycleTest, StakeThenRequestThenStopsAQuarterSecondLater) {
  auto maths = makeMaths(20000);
  EXPECT_EQ(maths->stake().value(), 10);
  EXPECT_EQ(maths->lines(), 9);
  record(*maths);
  Money taken;
  int requestLines = 0;
  Money requestBet, requestTotal;
  // Registered under a different key from the listener that record adds for the same type. Both
  // are heard: the event is logged and its amount lands in taken.
  maths->addEventListener(BalanceChangedEvent::BALANCE_CHANGED,
                          [&](Event& e) { taken = e.as<BalanceChangedEvent>().currentWin(); }, {&taken, "b"});
  maths->addEventListener(ServerSpinRequestEvent::REQUEST_SPIN, [&](Event& e) {
    const auto& request = e.as<ServerSpinRequestEvent>();
    requestLines = request.lines();
    requestBet = request.betPerLine();
    requestTotal = request.totalBet();
  }, {&taken, "r"});

  ASSERT_TRUE(maths->startBet());
  // The first stake of 10 on 9 lines makes a bet of 90, so 20000 drops to 19910. The event carries
  // the bet as a negative win.
  EXPECT_EQ(maths->balance().value(), 19910);
  EXPECT_EQ(taken.value(), -90);
  // The same draws in the same order as in spinTo, strip set first and then the five stops. They
  // are written out because spinTo would run through the whole delay, and this test has to stop
  // one tick before its end.
  random->push(0.0);
  pushStops({0, 0, 0, 0, 0}, NORMAL_SET);
  maths->startSpining();
  EXPECT_EQ(requestLines, 9);
  EXPECT_EQ(requestBet.value(), 10);
  EXPECT_EQ(requestTotal.value(), 90);
  sched.advance(SlotsMaths::FAKE_BET_DELAY - 1);
  // At tick 249 the bet and the request have been logged, both at time 0, and the stops are still
  // to come.
  EXPECT_EQ(events, (std::vector<std::string>{"BALANCE_CHANGED@0", "REQUEST_SPIN@0"}));
  sched.advance(1);
  EXPECT_EQ(events.back(), "LOADED@250");
  EXPECT_EQ((*maths->reelPositions())[0], 0);

  maths->reportGameFinished(Money(270), "FourBonusSymbol");
  EXPECT_EQ(events.back(), "GAME_FINISHED@250");
}

TEST_F(SpinCycleTest, AStakeTheBalanceCannotCoverIsRefused) {
  // One cent short of the starting bet of 10 x 9 = 90. The refusal must change no balance and
  // raise no event, while a balance of exactly 90 is accepted below and goes down to 0.
  auto maths = makeMaths(89);
  EXPECT_FALSE(maths->canPlaceBet());
  record(*maths);
  EXPECT_FALSE(maths->startBet());
  EXPECT_EQ(maths->balance().value(), 89);
  EXPECT_TRUE(events.empty());
  auto exact = makeMaths(90);
  EXPECT_TRUE(exact->canPlaceBet());
  EXPECT_TRUE(exact->startBet());
  EXPECT_EQ(exact->balance().value(), 0);
}

TEST_F(SpinCycleTest, TheFinishedGameHandsTheTotalBetToTheBonusGame) {
  auto maths = makeMaths();
  maths->setLinesAndStakePerLine(9, Money(50));
  Money bonus, win;
  maths->addEventListener(GameFinishedEvent::GAME_FINISHED, [&](Event& e) {
    bonus = e.as<GameFinishedEvent>().bonusWin();
    win = e.as<GameFinishedEvent>().totalWin();
  });
  maths->reportGameFinished(Money::zero, "NoWin");
  // The event's bonus amount is the total bet, 9 x 50 = 450, even though the game itself won
  // nothing.
  EXPECT_EQ(bonus.value(), 450);
  EXPECT_EQ(win.value(), 0);
}

TEST_F(SpinCycleTest, JackpotEventsCountUpOnlyOnARise) {
  auto maths = makeMaths();
  std::vector<JackpotUpdate> updates;
  maths->addEventListener(ProgressiveEvent::PROGRESSIVE_UPDATE,
                          [&](Event& e) { updates = e.as<ProgressiveEvent>().jackpots(); });
  // The last argument is the index of the jackpot, so this sets the second one, while the event
  // reports both.
  maths->updateProgressive(Money(3000), 0, 1);
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[1].newValue.value(), 3000);
  EXPECT_EQ(updates[0].stepPeriod, 0);
  maths->updateProgressive(Money(120000), 10000, 0);
  EXPECT_EQ(updates[0].newValue.value(), 120000);
  EXPECT_EQ(updates[0].stepPeriod, 2);
  EXPECT_EQ(updates[0].numSteps, 50);
  // The reset takes the first jackpot down from 120000 to 100000, and a fall is shown at once,
  // with a step period of 0.
  maths->resetProgressive();
  EXPECT_EQ(maths->progressiveJackpots()[0].value(), 100000);
  EXPECT_EQ(updates[0].stepPeriod, 0);
}

// The jackpot can drift between the two evaluations of a spin; the amount paid is the one shown.
TEST_F(SpinCycleTest, TheJackpotCreditedIsTheOneEvaluatedForTheSpin) {
  auto maths = makeMaths(1e9, 9);
  maths->updateProgressive(Money(100000), 0, 0);
  // A total bet of 9 x 200 = 1800 is over the 1000 that opens the jackpot. Without that the stops
  // below would win no jackpot amount.
  maths->setLinesAndStakePerLine(9, Money(200));
  spinTo(*maths, {5, 9, 37, 3, 10});
  const auto shown = maths->calcWin(true);
  // Raises the jackpot between the two evaluations. The settling one must still pay the 100000 of
  // the first, not 100590.
  maths->updateProgressive(Money(100590), 10000, 0);
  const auto settled = maths->calcWin(false);
  EXPECT_EQ(shown.progressiveWin.value(), 100000);
  EXPECT_EQ(settled.progressiveWin.value(), 100000);
  EXPECT_EQ(settled.winTotal.value(), shown.winTotal.value());
}

TEST_F(SpinCycleTest, TheJackpotOpensAtATotalBetOf1000) {
  struct Case {
    int level;
    double stake;
    int lines;
    bool open;
  };
  // A total bet beyond 32 bits of cents ($21,474,836.47) opens it too.
  for (const auto& c : {Case{0, 100, 9, false}, Case{1, 100, 9, false}, Case{2, 200, 9, true}, Case{2, 200, 5, true},
                        Case{2, 199, 5, false}, Case{2, 300'000'000, 9, true}}) {
    // The total bets of the cases are 900, 900, 1800, 1000, 995 and 2,700,000,000. The fourth and
    // fifth sit on and just under the limit, and the last exceeds the largest signed 32-bit
    // number, 2,147,483,647.
    auto maths = makeMaths(20000, c.level);
    maths->setLinesAndStakePerLine(c.lines, Money(c.stake));
    EXPECT_EQ(maths->progressiveAvailable(), c.open) << c.stake << " x " << c.lines;
  }
}

TEST_F(SpinCycleTest, InitTakesOverTheGameStateAndStartsItsOwnCounters) {
  auto old = makeMaths(20000, 3);
  old->setLinesAndStakePerLine(7, Money(300));
  // These stops award 10 free spins, which the settling evaluation below adds to the old maths, so
  // there is a running award to hand over.
  spinTo(*old, {19, 8, 13, 3, 9});
  old->calcWin(false);
  old->setLastGameLevel(2);
  ASSERT_EQ(old->freeSpins(), 10);
  ASSERT_EQ(old->lastFreeSpins(), 10);

  auto next = makeMaths(20000, 3);
  next->init(*old);
  EXPECT_EQ(next->stake().value(), 300);
  EXPECT_EQ(next->lines(), 7);
  // The new maths continues with the very same positions and pay table, since these checks compare
  // the pointers and not the contents.
  EXPECT_EQ(next->reelPositions(), old->reelPositions());
  EXPECT_EQ(next->currentPaytable(), old->currentPaytable());
  EXPECT_EQ(next->freeSpins(), 10);
  EXPECT_TRUE(next->freeSpinModeActive());
  EXPECT_EQ(next->freeSpinWin().value(), old->freeSpinWin().value());
  // The 10 owed spins come across, but the count awarded by the last spin starts again from zero.
  EXPECT_EQ(next->lastFreeSpins(), 0);
  EXPECT_FALSE(next->hasHolds());
  EXPECT_EQ(next->lastGameLevel(), 2);
}

TEST_F(SpinCycleTest, ABonusGameCanSetTheFreeSpins) {
  auto maths = makeMaths();
  maths->checkResults(std::any{});
  // A row without free spins is ignored as a whole, so its multiplier of 3 isn't taken either. The
  // row with 8 spins further down sets both the count and the multiplier.
  maths->checkResults(PickResultRow{"OneWin", 3, 0});
  EXPECT_EQ(maths->freeSpins(), 0);
  EXPECT_EQ(maths->freeSpinsWinMultiplier(), 1);
  maths->checkResults(PickResultRow{"OneWin", 2, 8});
  EXPECT_EQ(maths->freeSpins(), 8);
  EXPECT_EQ(maths->freeSpinsWinMultiplier(), 2);
}

TEST_F(SpinCycleTest, StatusEventsGiveTheBalanceAndTheTotalBet) {
  auto maths = makeMaths(5000);
  std::vector<double> values;
  maths->addEventListener(BalanceChangedEvent::BALANCE_CHANGED,
                          [&](Event& e) { values.push_back(e.as<BalanceChangedEvent>().balance().value()); });
  maths->addEventListener(StakeChangedEvent::STAKE_CHANGED,
                          [&](Event& e) { values.push_back(e.as<StakeChangedEvent>().stake().value()); });
  maths->raiseStatusEvents();
  // Both listeners append to one vector, so this also fixes the order, balance first. The stake
  // event carries the total bet, 10 x 9 = 90, and not the stake per line.
  EXPECT_EQ(values, (std::vector<double>{5000, 90}));
}

}  // namespace
}  // namespace vt
