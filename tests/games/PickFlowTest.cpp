#include <gtest/gtest.h>

#include "app/events/GameFinishedEvent.h"

#include "app/flow/LiveAppMaths.h"
#include "games/RegisterPickMaths.h"
#include "games/SubAdvancedPick2Maths.h"
#include "games/SubAdvancedPick3Maths.h"
#include "machine/MainSlotsMaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "superpick/ScriptedShuffle.h"

namespace vt::testing {
namespace {

// The flow engine with the pick maths registered and a plain maths standing in for the slot game.
class PickFlowTest : public ::testing::Test {
 protected:
  VirtualScheduler sched;
  LogCapture logs;
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>(std::vector<double>{});
  ScopedRandom scopedRandom{random};
  LiveAppMaths app{20000};

  PickFlowTest() {
    app.setMathsFactory("MainSlots", [](Money balance, Money) { return std::make_shared<GameMaths>(balance); });
    registerPickMaths(app);
    app.load();
  }
  ~PickFlowTest() override { app.dispose(); }

  template <class Maths>
  Maths& current() {
    auto* maths = dynamic_cast<Maths*>(app.maths().get());
    if (!maths) throw std::logic_error("the current game runs other maths");
    return *maths;
  }
};

TEST_F(PickFlowTest, BonusSymbolsLeadToZuvStakedWithTheTotalBet) {
  EXPECT_TRUE(app.hasMathsFactory("SubAdvancedPick2"));
  scriptShuffle<std::int32_t>(*random, {3, 0, 7, 0, 2}, {0, 7, 0, 3});
  app.maths()->gameResult(Money::zero, "ThreeBonusSymbol", {}, Money(90));
  ASSERT_EQ(app.gameName(), "SubAdvancedPick2");
  auto& zuv = current<SubAdvancedPick2Maths>();
  EXPECT_EQ(zuv.stake().value(), 90);
  for (std::int32_t item : {0, 1, 2}) zuv.itemClicked(item);
  zuv.reportEndOfGame();
  EXPECT_EQ(app.gameName(), "MainSlots");
  EXPECT_EQ(app.maths()->balance().value(), 20630);
  sched.settle();
}

TEST_F(PickFlowTest, BigWinLeadsToTheGambleStakedWithTheRoundWin) {
  EXPECT_TRUE(app.hasMathsFactory("SubAdvancedPick3"));
  std::vector<std::int32_t> cards = {-1, 2, -1, 2, -1, 2, -1, 2, -1, 2};
  scriptShuffle(*random, cards, {2, -1, 2, 2});
  app.maths()->showBigWinBonus(Money(5000));
  ASSERT_EQ(app.gameName(), "SubAdvancedPick3");
  auto& gamble = current<SubAdvancedPick3Maths>();
  EXPECT_EQ(gamble.stake().value(), 5000);
  gamble.itemClicked(0);
  gamble.itemClicked(1);
  ASSERT_TRUE(gamble.gameOver());
  gamble.reportEndOfGame();
  EXPECT_EQ(app.gameName(), "MainSlots");
  EXPECT_EQ(app.maths()->balance().value(), 15000) << "the staked round win is lost";
  sched.settle();
}

TEST(PickResultsRowTest, AFreePlayAwardReachesTheSlotMathsAsFreeSpins) {
  AdvPickRules rules;
  rules.winType = PickTypes::FreePlayWins;
  rules.playType = PickTypes::PickForX;
  rules.numItems = 4;
  rules.winList = {4, 1, 9, 0};
  AdvPickMaths pick(Money(20000), Money(100), rules);
  std::any table;
  pick.addEventListener(GameFinishedEvent::GAME_FINISHED,
                        [&](Event& e) { table = static_cast<GameFinishedEvent&>(e).resultsTable(); });
  for (std::int32_t item : {0, 1, 2}) pick.itemClicked(item);
  pick.reportEndOfGame();  // three winning picks: 10 free spins at twice the wins

  auto slots = MainSlotsMaths::make(Money(20000), Money::zero);
  slots->checkResults(table);
  EXPECT_EQ(slots->freeSpins(), 10);
  EXPECT_EQ(slots->freeSpinsWinMultiplier(), 2);
}

}  // namespace
}  // namespace vt::testing
