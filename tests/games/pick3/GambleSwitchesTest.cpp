#include "GambleFixture.h"
#include "superpick/AdvPickRules.h"

namespace vt::test {
namespace {

constexpr double STAKE = 2500;
constexpr Millis TURN = 400;
// Long enough for a card's "win / lose started", which comes on the frame after its selection.
constexpr Millis FRAME = 50;
// The bullet waits out the gun's first stage (1000 ms) hidden, then flies.
constexpr Millis BULLET_SHOWS = 1450;

// The gamble's fixed switches, each turned on by a test: when the gun fires, and whether Collect
// waits for a multiplier card under dual pick.
class GambleSwitchesTest : public GambleFixture {
 protected:
  bool gunRunning() const { return screen->gun().tween->isRunning(); }
  bool collectLive() const { return screen->collectButton()->enabled(); }
  // A dual-pick game on four cards: cards 0 and 1 are quantities, 2 and 3 multipliers.
  void playDualPick(bool dualPick) {
    AdvPickRules rules;
    rules.numItems = SubAdvancedPick3::NUM_CARDS;
    rules.dualPickEnabled = dualPick;
    rules.indexOf1stMultiplierType = 2;
    rules.winType = PickTypes::MultiplyWins;
    rules.playType = PickTypes::PickForX;
    rules.internalMaxPicks = 3;
    rules.winList = {3, 4, 2, 5};
    pick = std::make_shared<AdvPickMaths>(Money(BALANCE), Money(STAKE), rules);
    screen = std::make_shared<SubAdvancedPick3>(assets, pick, Money(STAKE));
  }

  std::shared_ptr<AdvPickMaths> pick;
};

// The gun fires at selection, at the start of the card's turn, or not at all, as its switches say.
TEST_F(GambleSwitchesTest, TheGunFiresAtTheMomentItsSwitchesName) {
  for (const char* name : {"Gun", "Bullet"}) assets->pictures[name] = TestCatalogue::pixels(40, 60);
  struct Case {
    SubAdvancedPick3::GunSwitches switches;
    bool firedAtTouch, firedByTurnStart;
  } cases[] = {
      {{.onSelection = true, .atTurnStart = false}, true, true},
      {{.onSelection = false, .atTurnStart = true}, false, true},
      {{.onSelection = false, .atTurnStart = false}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.switches.onSelection) + std::to_string(c.switches.atTurnStart));
    deal({2, 2, 2, 2}, STAKE);
    screen->setGunSwitches(c.switches);
    start();
    touchCard(1);
    EXPECT_EQ(gunRunning(), c.firedAtTouch);
    sched.advance(FRAME);
    EXPECT_EQ(gunRunning(), c.firedByTurnStart);
    sched.advance(BULLET_SHOWS);
    if (c.firedByTurnStart) {
      EXPECT_TRUE(screen->bullet().picture->visible()) << "the bullet is in flight";
    }
    screen->dispose();
    screen.reset();
  }
}

// With the hold switch and dual pick, Collect is disabled from the touch of a quantity card until
// the multiplier card that follows has turned; without either it stays live.
TEST_F(GambleSwitchesTest, CollectWaitsForTheMultiplierCardWhenHeld) {
  struct Case {
    bool dualPick, hold;
  } cases[] = {{true, true}, {true, false}, {false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dualPick) + std::to_string(c.hold));
    playDualPick(c.dualPick);
    screen->setHoldCollectDuringMultiplierPick(c.hold);
    start();
    EXPECT_TRUE(collectLive()) << "a quantity is due first";
    const bool held = c.dualPick && c.hold;
    touchCard(0);
    EXPECT_EQ(collectLive(), !held) << "a multiplier is due";
    sched.advance(TURN);
    EXPECT_EQ(collectLive(), !held) << "still due after the quantity's turn";
    touchCard(2);
    sched.advance(TURN);
    EXPECT_TRUE(collectLive()) << "the multiplier is taken";
    EXPECT_FALSE(pick->gameOver());
    screen->dispose();
    screen.reset();
  }
}

}  // namespace
}  // namespace vt::test
