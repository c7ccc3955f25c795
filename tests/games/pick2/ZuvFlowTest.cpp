#include "app/flow/LiveAppMaths.h"
#include "games/RegisterPickMaths.h"
#include "games/pick2/ZuvFixture.h"

namespace vt::test {
namespace {

// The screen under the real game flow: three bonus symbols lead here, and the report at the end
// credits the win and leads back to the slot game, whose shell takes the screen down inside it.
class ZuvFlowTest : public ZuvFixture {
 public:
  ZuvFlowTest() {
    app.setMathsFactory("MainSlots", [](Money balance, Money) { return std::make_shared<GameMaths>(balance); });
    registerPickMaths(app);
    app.load();
  }
  ~ZuvFlowTest() override { app.dispose(); }

  LiveAppMaths app{20000};
};

TEST_F(ZuvFlowTest, TheWinGoesBackToTheSlotGameWhichDisposesTheScreenInsideTheReport) {
  vt::testing::scriptShuffle<std::int32_t>(*random, {3, 0, 7, 0, 2}, {2, 0, 3, 7});
  app.maths()->gameResult(Money::zero, "ThreeBonusSymbol", {}, Money(STAKE));
  ASSERT_EQ(app.gameName(), SubAdvancedPick2::GAMENAME);
  screen = std::make_shared<SubAdvancedPick2>(assets, app.maths(), Money(STAKE));
  std::weak_ptr<SubAdvancedPick2> watched = screen;
  std::string ledTo;
  app.addEventListener(GameFinishedEvent::GAME_FINISHED, [&](Event& e) {
    ledTo = app.gameName();
    reported.push_back({e.as<GameFinishedEvent>().bonusWin().value(), e.as<GameFinishedEvent>().results(),
                        sched.now()});
    stage->removeChild(screen);
    screen->dispose();
    screen.reset();
  });
  stage->addChild(screen);
  sched.advance(SubAdvancedPick2::START_DELAY);
  for (int n : {0, 1, 3}) {
    screen->items()[static_cast<std::size_t>(n)]->addEventListener(
        SuperPickItem::ITEM_WINLOSE_END, [this, n](Event&) { ended.push_back({n, sched.now()}); });
    touch(n);
    settlePick(n);
  }
  sched.advance(SubAdvancedPick2::END_WINDOW_DELAY + SubAdvancedPick2::HAND_BACK_DELAY);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(ledTo, "MainSlots");
  EXPECT_EQ(reported[0].result, "TwoWins");
  EXPECT_EQ(reported[0].win, 9 * STAKE);
  EXPECT_EQ(app.maths()->balance().value(), 20000 + 9 * STAKE);
  sched.settle();
  EXPECT_TRUE(watched.expired()) << "the screen is freed once the tick is over";
}

}  // namespace
}  // namespace vt::test
