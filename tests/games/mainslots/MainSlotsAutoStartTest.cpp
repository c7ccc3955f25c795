#include "MainSlotsFixture.h"
#include "platform/display/Stage.h"

namespace vt::test {
namespace {

// This machine's maths asking the screen to start play by itself, as none of this game does.
class SelfStartingMaths : public MainSlotsMaths {
 public:
  SelfStartingMaths(Money balance, Money bonus, PayTablePtr table) : MainSlotsMaths(balance, bonus, std::move(table)) {}
  bool autoStart() const override { return true; }
};

class MainSlotsAutoStartTest : public MainSlotsFixture {
 protected:
  ~MainSlotsAutoStartTest() override {
    if (screen && stage) stage->removeChild(screen);
  }
  static std::shared_ptr<SlotsMaths> selfStarting(Money balance) {
    return SlotsMaths::create<SelfStartingMaths>(balance, Money::zero, PayTablePtr(PayTable::create<MainSlotsPayTable>()));
  }
  // The screen is shown for the first time.
  void show() {
    stage = std::make_shared<Stage>();
    stage->addChild(screen);
  }
  std::string statusLine() const {
    std::string text = screen->freeSpinMessageWindow()->text().toString();
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  std::shared_ptr<Stage> stage;
};

TEST_F(MainSlotsAutoStartTest, AMathsThatStartsItselfStartsABetWhenTheScreenIsFirstShown) {
  newMaths = selfStarting;
  build(20000);
  queueSpin(LOSING);
  EXPECT_TRUE(screen->isIdle()) << "nothing starts before the screen is shown";
  show();
  EXPECT_FALSE(screen->isIdle());
  EXPECT_TRUE(reels().spinning());
  EXPECT_EQ(maths().balance().value(), 20000 - maths().totalBet().value());
  runUntilIdle();
  EXPECT_EQ(reports.size(), 1u);
}

// A maths resuming inside free spins: the screen opens on the free-spin meters, the balance on the
// credit meter, and plays the first free spin at once, its status line counting the spins left
// once that spin is taken, as every free spin's does (counted before it, the line would show one
// spin more and then skip one).
TEST_F(MainSlotsAutoStartTest, WithFreeSpinsPendingTheScreenOpensInsideThem) {
  bool first = true;
  newMaths = [this, &first](Money balance) -> std::shared_ptr<SlotsMaths> {
    auto maths = selfStarting(balance);
    if (!first) return maths;
    first = false;
    pushStops(THREE_SCATTERS, NORMAL_SET);
    maths->reelPositions()->nextReelPositions();
    maths->calcWin(false);  // books the ten free spins the scatters award
    return maths;
  };
  build(20000);
  ASSERT_EQ(maths().freeSpins(), 10);
  queueFreeSpinStart();
  show();
  EXPECT_TRUE(maths().inFreeSpin());
  EXPECT_EQ(maths().freeSpins(), 9) << "the first free spin is under way";
  EXPECT_TRUE(reels().spinning());
  EXPECT_EQ(maths().balance().value(), 20000) << "a free spin takes no stake";
  EXPECT_TRUE(screen->freeSpinMessageWindow()->visible());
  EXPECT_EQ(statusLine(), "9 FREE SPINS LEFT");
  EXPECT_EQ(screen->creditWindow()->getAmount().value(), 20000) << "the credit meter shows the balance";

  runUntilReports(1, 20000);
  for (Millis t = 0; t < 5000 && !reels().spinning(); t += 10) sched.advance(10);
  EXPECT_EQ(statusLine(), "8 FREE SPINS LEFT") << "the second free spin counts on from there";
  runUntilIdle(300000);
  EXPECT_TRUE(screen->isIdle());
  EXPECT_EQ(reports.size(), 10u);
  EXPECT_FALSE(maths().freeSpinModeActive());
}

// This machine's maths with limits on autoplay, as none of this game has.
class LimitedAutoplayMaths : public MainSlotsMaths {
 public:
  LimitedAutoplayMaths(Money balance, Money bonus, PayTablePtr table) : MainSlotsMaths(balance, bonus, std::move(table)) {}
  std::optional<AutoplaySettings> autoplaySettings() const override { return limits; }
  static inline AutoplaySettings limits;
};

// The screen applies the maths' autoplay limits when it is first shown: a lock keeps the button
// off through every later change of the controls, and the bounds set the spins a press asks for.
TEST_F(MainSlotsAutoStartTest, TheMathsAutoplayLimitsLockOrBoundTheAutoplayButton) {
  struct Case {
    const char* what;
    AutoplaySettings limits;
    bool usable;
    int spinsAsked;
  };
  for (const Case& c : {Case{"locked", {false, std::nullopt, std::nullopt}, false, 0},
                        Case{"at most 20 spins", {true, 20, std::nullopt}, true, 20},
                        Case{"at least 80 spins", {true, std::nullopt, 80}, true, 80}}) {
    SCOPED_TRACE(c.what);
    LimitedAutoplayMaths::limits = c.limits;
    newMaths = [](Money balance) -> std::shared_ptr<SlotsMaths> {
      return SlotsMaths::create<LimitedAutoplayMaths>(balance, Money::zero,
                                                      PayTablePtr(PayTable::create<MainSlotsPayTable>()));
    };
    build(20000);
    EXPECT_TRUE(screen->autoplayButton()->enabled()) << "nothing applies before the screen is shown";
    show();
    EXPECT_EQ(screen->autoplayButton()->enabled(), c.usable);
    playRound(LOSING);  // the controls change state and come back between bets
    EXPECT_EQ(screen->autoplayButton()->enabled(), c.usable);
    queueSpin(LOSING);
    click(screen->autoplayButton());
    EXPECT_EQ(screen->autoPlaysLeft(), c.spinsAsked);
    stage->removeChild(screen);
    dropScreen();
  }
}

}  // namespace
}  // namespace vt::test
