#include "MainSlotsFixture.h"

namespace vt::test {
namespace {

class MainSlotsSpinTest : public MainSlotsFixture {
 protected:
  static constexpr Millis BOUNCE_TIME = 300;  // each reel settles for 300 ms after its turn comes

  // Whether the last reel spins blurred while it waits for its turn.
  bool lastReelBlurredWhileWaiting() {
    bool blurred = false;
    const auto watch = sched.addFrameListener([&] {
      if (reels().spinning() && reelWindow().currentReelNum() == 4) blurred = blurred || reelWindow().reels()[4]->blurAmount() > 0;
    });
    runUntilReports(1);
    sched.removeFrameListener(watch);
    return blurred;
  }
};

TEST_F(MainSlotsSpinTest, ALosingSpinTakesTheStakeLandsTheReelsInOrderAndReportsNoWin) {
  build();
  std::vector<std::pair<int, Millis>> landings;
  const Millis start = sched.now();
  queueSpin(LOSING);
  pressSpin();
  EXPECT_FALSE(screen->isIdle());
  EXPECT_EQ(maths().balance().value(), 20000 - 90);
  EXPECT_TRUE(reels().spinning());
  reels().addEventListener(ReelLandedEvent::FINISHED_BOUNCE, [&](Event& e) {
    landings.emplace_back(e.as<ReelLandedEvent>().reel(), sched.now() - start);
  });
  runUntilIdle();
  ASSERT_EQ(landings.size(), 5u);
  for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(landings[static_cast<std::size_t>(reel)].first, reel);
  EXPECT_EQ(landings[0].second, 900 + BOUNCE_TIME) << "the first reel settles from 900 ms";
  for (std::size_t i = 1; i < landings.size(); ++i)
    EXPECT_EQ(landings[i].second - landings[i - 1].second, 200 + BOUNCE_TIME) << "reel " << i;
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, "NoWin");
  EXPECT_EQ(reports[0].win, 0);
  EXPECT_EQ(reports[0].bonus, 90) << "the total bet goes with the report";
  EXPECT_TRUE(screen->isIdle());
  EXPECT_EQ(screen->buttons().currentState(), SlotControlState::BETWEEN_BETS);
  const auto* ended = lastEvent("Game Ended");
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->params.at("totalWin"), "0");
  EXPECT_EQ(ended->params.at("balance"), "19910");
}

// A balance is never credited past the largest amount money holds to the cent (what the store
// reads back); that amount is written out in full.
TEST_F(MainSlotsSpinTest, ABalanceBeyondTheLargestExactAmountIsHeldThere) {
  build(1e20);
  queueSpin(LOSING);
  pressSpin();
  runUntilIdle();
  const auto* ended = lastEvent("Game Ended");
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->params.at("balance"), "9007199254740992");
  EXPECT_EQ(ended->params.at("totalBet"), "90");
}

TEST_F(MainSlotsSpinTest, ASpinTheBalanceCannotCoverChangesNothing) {
  build(80);
  pressSpin();
  EXPECT_TRUE(screen->isIdle());
  EXPECT_EQ(maths().balance().value(), 80);
  EXPECT_FALSE(reels().spinning());
  sched.advance(5000);
  EXPECT_TRUE(reports.empty());
}

// The gap the screen sets before each next reel, as the reels land; the during-spin slots that
// follow the scatters decide it.
TEST_F(MainSlotsSpinTest, ABuildingScatterRunLengthensTheGapsBeforeTheLaterReels) {
  assets = std::make_shared<ScreenAssets>(ScreenAssets::withDuringSpinSlots());
  struct Case {
    const char* what;
    std::vector<int> stops;
    std::vector<Millis> gaps;  // set at the landing of reels 0 to 3
    bool lastBlurred;
  };
  const std::vector<Case> cases = {
      {"main scatter on reels 0 and 1", {19, 2, 0, 0, 2}, {200, 700, 700, 1600}, true},
      {"main scatter on reels 2 and 3", {3, 5, 13, 20, 2}, {200, 200, 200, 1600}, true},
      {"one main scatter on reel 3 only", {3, 5, 0, 20, 2}, {200, 200, 200, 200}, false},
      {"no scatter", LOSING, {200, 200, 200, 200}, false},
      // Last: it awards free spins, whose start positions stay queued.
      {"main scatter on reels 0, 2 and 4", THREE_SCATTERS, {200, 200, 700, 1600}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    build();
    ASSERT_TRUE(screen->hasDuringSpinEffects());
    std::vector<Millis> gaps;
    queueSpin(c.stops);
    pressSpin();
    reels().addEventListener(ReelLandedEvent::FINISHED_BOUNCE, [&](Event& e) {
      if (e.as<ReelLandedEvent>().reel() < 4) gaps.push_back(reelWindow().interSpinPeriod());
    });
    EXPECT_EQ(lastReelBlurredWhileWaiting(), c.lastBlurred);
    EXPECT_EQ(gaps, c.gaps);
    screen->dispose();
    screen.reset();
    reports.clear();
  }
}

TEST_F(MainSlotsSpinTest, WithoutTheDuringSpinSlotsTheReelsKeepTheirNormalGaps) {
  build();
  std::vector<Millis> gaps;
  queueSpin({19, 2, 0, 0, 2});
  pressSpin();
  reels().addEventListener(ReelLandedEvent::FINISHED_BOUNCE, [&](Event& e) {
    if (e.as<ReelLandedEvent>().reel() < 4) gaps.push_back(reelWindow().interSpinPeriod());
  });
  runUntilReports(1);
  EXPECT_EQ(gaps, (std::vector<Millis>{200, 200, 200, 200}));
}

// This machine's maths with wild holds of two spins, which this machine never has.
class HoldingMaths : public MainSlotsMaths {
 public:
  HoldingMaths(Money balance, Money bonus, PayTablePtr table) : MainSlotsMaths(balance, bonus, std::move(table)) {}
  int wildReelHolds() const override { return 2; }
};

// A reel the maths holds keeps its stop through the spin, tinted, and the booking releases it.
TEST_F(MainSlotsSpinTest, AHeldReelKeepsItsStopTintedUntilTheBookingReleasesIt) {
  newMaths = [](Money balance) -> std::shared_ptr<SlotsMaths> {
    return SlotsMaths::create<HoldingMaths>(balance, Money::zero, PayTablePtr(PayTable::create<MainSlotsPayTable>()));
  };
  makeReels = [](IAssetAccess& catalogue, const SlotsMaths& slots) -> SlotReelSetPtr {
    const double holdTint = 0x000080;
    return LiveReelSet::openingOn(std::make_shared<MainSlotsReels>(catalogue, *slots.currentPaytable(), holdTint), slots);
  };
  build();
  const Reel& reel = *reelWindow().reels()[2];
  const int heldStop = reels().reelStop(2);
  const int untinted = reel.numChildren();
  maths().setWildHold(2);
  ASSERT_TRUE(maths().areWildHolds());
  queueSpin(FOUR_TWOS);
  pressSpin();
  EXPECT_EQ(reel.numChildren(), untinted + 1) << "the tint lies over the held reel";
  runUntilReports(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reels().reelStop(2), heldStop);
  EXPECT_NE(reels().reelStop(0), LOSING[0]) << "the other reels spun";
  EXPECT_FALSE(maths().hasHolds()) << "the booking clears the holds";
  EXPECT_EQ(reel.numChildren(), untinted);
}

// A set of one spin sound resumes where the last landing stopped it, and starts again once that
// lies within 4000 ms of the sound's end.
TEST_F(MainSlotsSpinTest, AOneSoundSpinSetResumesUntilNearItsEnd) {
  auto names = ScreenAssets::applicationSet();
  for (const char* name : {"MainSlots:SpinSound1", "MainSlots:SpinSound2", "MainSlots:SpinSound3"}) names.erase(name);
  assets = std::make_shared<ScreenAssets>(names);
  assets->soundLengths["SpinSound0"] = 10000;
  build();
  std::vector<double> starts;
  for (int spin = 0; spin < 3; ++spin) {
    queueSpin(LOSING);
    pressSpin();
    starts.push_back(MSoundControl::get_sound(assets->sound("SpinSound0"))->position());
    runUntilIdle();
  }
  EXPECT_EQ(starts[0], 0);
  EXPECT_GE(starts[1], 3000) << "where the first landing stopped it";
  EXPECT_EQ(starts[2], 0) << "the second landing stopped it past 6000 ms";
}

}  // namespace
}  // namespace vt::test
