#include "MainSlotsFixture.h"
#include "slots/pick/PickABonus.h"

namespace vt::test {
namespace {

// This machine's pay table with a random pick bonus on the main scatter: each award a line
// symbol's effect, the second one with ten free spins.
class RandomPickTable : public MainSlotsPayTable {
 public:
  static inline double secondAwardSpins = NO_SYMBOL;
  const std::vector<RandomBonusAward>& RandomBonusLookup() const override {
    static std::vector<RandomBonusAward> awards;
    awards = {{NO_SYMBOL, 2, 3}, {secondAwardSpins, 4, 5}, {NO_SYMBOL, 6, 7}};
    return awards;
  }
  OptionalSymbol randomBonusTriggerSymbol() const override { return 9; }
  OptionalSymbol randomBonusSelectorSym() const override { return 9; }
};

// This machine's maths with the random pick bonus allowed in paid spins.
class RandomPickMaths : public MainSlotsMaths {
 public:
  RandomPickMaths(Money balance, Money bonus, PayTablePtr table) : MainSlotsMaths(balance, bonus, std::move(table)) {}
  bool randomBonusNonFreeSpin() const override { return true; }
};

class MainSlotsRandomPickTest : public MainSlotsFixture {
 protected:
  static constexpr int SCATTER = 9;

  MainSlotsRandomPickTest() {
    newMaths = [](Money balance) -> std::shared_ptr<SlotsMaths> {
      return SlotsMaths::create<RandomPickMaths>(balance, Money::zero,
                                                 PayTablePtr(PayTable::create<RandomPickTable>()));
    };
  }
  ~MainSlotsRandomPickTest() override { RandomPickTable::secondAwardSpins = NO_SYMBOL; }

  // Spins three scatters, with the maths drawing the given award, and runs until the overlay is up.
  void spinToPick(std::size_t award) {
    build();
    queueSpin(THREE_SCATTERS);
    pressSpin();
    random->pushIndex(award, 3);
    for (Millis t = 0; t < 30000 && !screen->bonusPicker(); t += 10) sched.advance(10);
    ASSERT_TRUE(screen->bonusPicker());
  }
  // The symbol the screen shows under a point of the screen.
  int symbolUnder(Point p) {
    const auto& strips = *maths().currentPaytable()->currentReels();
    for (int reel = 0; reel < SlotReelSet::NUM_REELS; ++reel) {
      const Point corner = reels().reelPositionCoOrds(reel);
      if (p.x < corner.x || p.x >= corner.x + SlotReelSet::SYMBOL_SIZE) continue;
      const int row = static_cast<int>((p.y - corner.y) / SlotReelSet::SYMBOL_SIZE);
      return strips.stop2Symbol({reel, (reels().reelStop(reel) + row) % strips.getReelLength(reel)});
    }
    return -1;
  }
  void clickCell(std::size_t cell) {
    const Point p = screen->bonusPicker()->cellPosition(cell);
    screen->bonusPicker()->dispatchEvent(MouseEvent(MouseEvent::CLICK, p.x + 60, p.y + 60));
  }
};

// The overlay lies over every scatter cell and holds the report back until the player picks; the
// report then follows at once.
TEST_F(MainSlotsRandomPickTest, ThePickOverlayCoversTheTriggerCellsAndThePickLetsTheSpinReport) {
  spinToPick(1);
  PickABonus& picker = *screen->bonusPicker();
  ASSERT_EQ(picker.cellCount(), 3u) << "one cell per scatter on screen";
  for (std::size_t cell = 0; cell < picker.cellCount(); ++cell)
    EXPECT_EQ(symbolUnder(picker.cellPosition(cell)), SCATTER) << cell;
  EXPECT_EQ(screen->getChildIndex(screen->bonusPicker()), static_cast<int>(screen->numChildren()) - 1)
      << "on top of the screen";

  sched.advance(5000);
  EXPECT_TRUE(reports.empty()) << "the spin waits for the pick";
  clickCell(2);
  for (Millis t = 0; t < 10000 && reports.empty(); t += 10) sched.advance(10);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, "RandomBonus2");
  EXPECT_EQ(reports[0].win, 180);
  EXPECT_FALSE(screen->bonusPicker()) << "removed before the report";
  EXPECT_TRUE(logs.contains(" player picked item 2"));
  runUntilIdle();
  EXPECT_TRUE(screen->isIdle());
}

// Without a pick the screen removes the overlay itself 30000 ms after laying it, and goes on.
TEST_F(MainSlotsRandomPickTest, WithoutAPickTheOverlayGoesAfterThirtySeconds) {
  spinToPick(0);
  sched.advance(29990);
  EXPECT_TRUE(screen->bonusPicker());
  EXPECT_TRUE(reports.empty());
  sched.advance(20);
  EXPECT_FALSE(screen->bonusPicker());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, "RandomBonus1");
  runUntilIdle();
  EXPECT_TRUE(screen->isIdle());
}

// An award of free spins starts the series' effects at the pick and reports 2500 ms later.
TEST_F(MainSlotsRandomPickTest, AFreeSpinAwardReportsTwoAndAHalfSecondsAfterThePick) {
  RandomPickTable::secondAwardSpins = 10;
  spinToPick(1);
  EXPECT_EQ(maths().freeSpins(), 10);
  sched.advance(600);  // the overlay takes clicks once it has faded in
  clickCell(0);
  for (Millis t = 0; t < 10000 && screen->bonusPicker(); t += 10) sched.advance(10);
  ASSERT_FALSE(screen->bonusPicker());
  sched.advance(600);
  EXPECT_TRUE(screen->freeSpinMessageWindow()->visible()) << "the meters switched to free spins";
  sched.advance(1800);
  EXPECT_TRUE(reports.empty());
  sched.advance(100);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, "RandomBonus2");
}

}  // namespace
}  // namespace vt::test
