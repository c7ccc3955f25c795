/*
 * Clones events and reads the clones back through the base class, so a clone that lost its own
 * type or payload would fail. The progressive event is also changed after cloning, to show that
 * the two share no jackpot list. The last test clones nothing: it alters a list of values an event
 * handed out and reads the event again.
 */
#include <gtest/gtest.h>

#include "app/events/BalanceChangedEvent.h"
#include "app/events/BonusInfomationEvent.h"
#include "app/events/GameFinishedEvent.h"
#include "app/events/ProgressiveEvent.h"
#include "app/events/SaveStateEvent.h"

namespace vt {
namespace {

TEST(AppEventsTest, ProgressiveCopyIsDeep) {
  ProgressiveEvent original;
  original.addJackpot(Money(100000), 10000);
  original.addJackpot(Money(3000), 0, 4);
  auto copy = original.clone();
  auto* copied = dynamic_cast<ProgressiveEvent*>(copy.get());
  ASSERT_NE(copied, nullptr);
  auto& typed = *copied;
  ASSERT_EQ(typed.jackpots().size(), 2u);
  EXPECT_EQ(typed.type(), "PROGRESSIVE UPDATE");
  EXPECT_EQ(typed.jackpots()[0].newValue.value(), 100000);
  EXPECT_EQ(typed.jackpots()[0].stepPeriod, 10000);
  // No step count was given for this jackpot, and it gets 10; the second one keeps the 4 it was
  // given.
  EXPECT_EQ(typed.jackpots()[0].numSteps, 10);
  EXPECT_EQ(typed.jackpots()[1].numSteps, 4);
  typed.addJackpot(Money(1), 1);
  EXPECT_EQ(original.jackpots().size(), 2u);
}

TEST(AppEventsTest, CopiesKeepTypeAndPayload) {
  auto bonusWin = BonusInfomationEvent::win("well done").clone();
  EXPECT_EQ(bonusWin->type(), "BONUS_WIN");
  EXPECT_EQ(bonusWin->as<BonusInfomationEvent>().freeBets().value(), 0);
  EXPECT_EQ(bonusWin->as<BonusInfomationEvent>().winMessage(), "well done");
  EXPECT_EQ(BonusInfomationEvent::info(Money(5), 2).clone()->type(), "BONUS_UPDATE");

  auto finished = GameFinishedEvent(Money(7), "NoWin", {}, Money(9)).clone();
  const auto& f = finished->as<GameFinishedEvent>();
  EXPECT_EQ(f.type(), "GAME_FINISHED");
  EXPECT_EQ(f.bonusWin().value(), 7);
  EXPECT_EQ(f.totalWin().value(), 9);
  EXPECT_EQ(f.results(), "NoWin");
  EXPECT_FALSE(f.resultsTable().has_value());

  auto balance = BalanceChangedEvent(Money(150), Money(-200)).clone();
  EXPECT_EQ(balance->as<BalanceChangedEvent>().currentWin().value(), -200);
}

TEST(AppEventsTest, SaveStateValuesAreANewListEachRead) {
  SaveStateEvent event("BonusAction", "2", "500");
  auto first = event.values();
  auto second = event.values();
  EXPECT_EQ(first, second);
  first[0] = "changed";
  // The values begin with the second constructor argument, not with "BonusAction", and the change
  // made to the first list above has not reached the event.
  EXPECT_EQ(event.values()[0], "2");
  EXPECT_EQ(event.values().size(), 2u);
}

}  // namespace
}  // namespace vt
