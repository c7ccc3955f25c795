#include "GambleFixture.h"
#include "app/flow/LiveAppMaths.h"
#include "games/RegisterPickMaths.h"

namespace vt::test {
namespace {

// The gamble on the application's flow: a big win leads to it with the round's win as its stake,
// and its report leads back to the slot game with the net change credited.
class GambleFlowTest : public GambleFixture {
 protected:
  GambleFlowTest() {
    app.setMathsFactory("MainSlots", [](Money balance, Money) { return std::make_shared<GameMaths>(balance); });
    registerPickMaths(app);
    app.load();
  }
  ~GambleFlowTest() override {
    if (screen) screen->dispose();
    screen.reset();
    app.dispose();
  }
  // The slot game reports a big win of `win` cents, already in the balance; the gamble's screen is
  // built on the maths the flow made for it.
  void bigWin(double win, const std::vector<std::int32_t>& cards) {
    auto script = std::make_shared<ScriptedRandom>(std::vector<double>{});
    vt::testing::scriptShuffle(*script, DECK, cards);
    {
      ScopedRandom scripted(script);
      app.maths()->showBigWinBonus(Money(win));
    }
    ASSERT_EQ(app.gameName(), SubAdvancedPick3::GAMENAME);
    screen = std::make_shared<SubAdvancedPick3>(assets, app.maths(), Money(win));
    start();
  }

  LiveAppMaths app{20000};
};

TEST_F(GambleFlowTest, TheNetChangeOfAGambleReachesTheBalance) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> cards;
    std::vector<int> picks;
    bool collect;
    double balance;
  };
  for (const Case& c : {Case{"two doublings, collect", {2, 2, -1, 2}, {0, 1}, true, 20000 + 3 * 5000.0},
                        Case{"a loss", {-1, 2, 2, 2}, {0}, false, 20000 - 5000.0},
                        Case{"collect at once", {2, 2, 2, 2}, {}, true, 20000}}) {
    SCOPED_TRACE(c.name);
    bigWin(5000, c.cards);
    EXPECT_EQ(screen->pickMaths()->stake().value(), 5000);
    for (int card : c.picks) {
      touchCard(card);
      sched.advance(400);
    }
    if (c.collect) pressCollect();
    sched.advance(5000);
    EXPECT_EQ(app.gameName(), "MainSlots");
    EXPECT_EQ(app.maths()->balance().value(), c.balance);
    screen->dispose();
    screen.reset();
    app.maths()->collect();  // back to the starting balance for the next case
    app.maths()->addWin(Money(20000));
  }
}

}  // namespace
}  // namespace vt::test
