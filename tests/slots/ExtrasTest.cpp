#include <gtest/gtest.h>

#include <cmath>

#include "TestMachine.h"
#include "platform/core/FatalError.h"
#include "slots/HiddenRevealMode.h"

namespace vt {
namespace {

class ExtrasTest : public TestMachineFixture {
 protected:
  // A free spin whose screen shows the main scatter on reel 3 (stop 9), settled.
  std::shared_ptr<TestSlotsMaths> scatterInFreeSpin() {
    auto maths = makeMaths();
    enterFreeSpin(*maths);
    spinTo(*maths, {3, 3, 3, 9, 3});
    maths->calcWin(false);
    return maths;
  }
};

std::vector<double> overlayRow(const SymbolOverlay& overlay, std::size_t row) {
  std::vector<double> cells = overlay.at(row);
  for (auto& cell : cells)
    if (std::isnan(cell)) cell = -1;
  return cells;
}

TEST_F(ExtrasTest, HiddenWildsAreDisguisedUntilTheReelsStop) {
  HiddenRevealMode::current = HiddenRevealMode::PER_REEL;  // the super wild goes on the first hideable cell
  auto maths = makeMaths();
  // Three hideable wilds on reel 0. One replacement is drawn for sticky cells, then one plain symbol
  // (1, 2 or 3) for each hideable cell after the super wild's.
  const double replacement = 0.5 / 3, two = 1.5 / 3, one = 0.5 / 3;
  spinTo(*maths, {0, 3, 3, 3, 3}, {replacement, two, one});
  EXPECT_TRUE(maths->hiddenEnabled());
  EXPECT_EQ(maths->numOfHiddenSyms(), 3);
  EXPECT_EQ(overlayRow(maths->hiddenOverlay(), 0), (std::vector<double>{5, -1, -1, -1, -1}));
  EXPECT_EQ(overlayRow(maths->hiddenOverlay(), 1), (std::vector<double>{2, -1, -1, -1, -1}));
  EXPECT_EQ(overlayRow(maths->hiddenOverlay(), 2), (std::vector<double>{1, -1, -1, -1, -1}));
  EXPECT_EQ(maths->currentPaytable()->currentReelStripId(), 3);

  const auto shown = maths->calcWin(true);
  EXPECT_EQ(screenRow(shown, 1), (std::vector<int>{5, 1, 1, 1, 1}));
  EXPECT_EQ(screenRow(shown, 0), (std::vector<int>{2, 2, 2, 2, 2}));
  EXPECT_EQ(screenRow(shown, 2), (std::vector<int>{1, 3, 3, 3, 3}));
  EXPECT_EQ(shown.winTotal.value(), 400 + 200);

  random->push(0.0);  // the normal set is picked again
  maths->resetReelsForHiddenSymbols();
  const auto settled = maths->calcWin(false);
  EXPECT_EQ(screenRow(settled, 2), (std::vector<int>{4, 3, 3, 3, 3}));
  EXPECT_EQ(settled.winTotal.value(), 400 + 200 + 80);
  EXPECT_EQ(settled.bonusResult, "FiveInARow");
  HiddenRevealMode::current = 4;
}

TEST_F(ExtrasTest, NoDisguiseForFewHideablesOrInFreeSpinsWhenTheMachineSaysSo) {
  auto maths = makeMaths();
  spinTo(*maths, {13, 13, 3, 3, 3});  // two hideable wilds
  EXPECT_FALSE(maths->hiddenEnabled());
  EXPECT_TRUE(maths->hiddenOverlay().empty());
  EXPECT_EQ(maths->currentPaytable()->currentReelStripId(), 0);

  spinTo(*maths, {9, 9, 9, 3, 3});  // three scatters award free spins
  maths->calcWin(false);
  ASSERT_TRUE(maths->freeSpinModeActive());
  maths->hidden = 1;
  spinTo(*maths, {0, 3, 3, 3, 3});
  EXPECT_FALSE(maths->hiddenEnabled());
  EXPECT_TRUE(maths->hiddenOverlay().empty());
}

TEST_F(ExtrasTest, HoldsCountDownAndAHeldReelKeepsItsStop) {
  auto maths = makeMaths();
  maths->setWildHold(2);
  maths->useHolds();
  EXPECT_TRUE(maths->areWildHolds());
  EXPECT_EQ(maths->holds(), (ReelHolds{false, false, true, false, false}));
  const int heldStop = (*maths->reelPositions())[2];
  // The draw takes the strip-set pick and four stops: reel 2 keeps its stop.
  random->push(0.0);
  pushStops({9, 9, 9, 9});
  maths->startSpining();
  sched.advance(SlotsMaths::FAKE_BET_DELAY);
  EXPECT_EQ(random->remaining(), 0u);
  EXPECT_EQ((*maths->reelPositions())[2], heldStop);
  EXPECT_EQ((*maths->reelPositions())[3], 9);
  maths->useHolds();
  EXPECT_FALSE(maths->areWildHolds());
  EXPECT_TRUE(maths->hasHolds());
  maths->clearHolds();
  EXPECT_FALSE(maths->hasHolds());
}

TEST_F(ExtrasTest, AScatterInAFreeSpinHoldsItsReel) {
  auto maths = scatterInFreeSpin();
  EXPECT_TRUE(maths->areScatterHolds());
  EXPECT_EQ(maths->holds(), (ReelHolds{false, false, false, true, false}));
}

// The holds are the maths object's own: a new object starts with no reel held and no held spin
// left, whatever the object before it held, and its draw gives every reel a new stop.
TEST_F(ExtrasTest, HoldsStartAfreshOnTheNextMaths) {
  auto old = scatterInFreeSpin();
  ASSERT_TRUE(old->areScatterHolds());
  old->useHolds();
  ASSERT_TRUE(old->hasHolds());

  auto next = makeMaths();
  next->init(*old);
  EXPECT_EQ(next->holds(), (ReelHolds{false, false, false, false, false}));
  EXPECT_FALSE(next->hasHolds());
  EXPECT_FALSE(next->areScatterHolds());
  EXPECT_FALSE(next->areWildHolds());
  // The free-spin set pick and five stops: reel 3 leaves the scatter's stop too.
  random->push(0.0);
  pushStops({3, 3, 3, 3, 3});
  next->startSpining();
  sched.advance(SlotsMaths::FAKE_BET_DELAY);
  EXPECT_EQ(random->remaining(), 0u);
  EXPECT_EQ((*next->reelPositions())[3], 3);
}

TEST_F(ExtrasTest, RandomPickBonusPicksAmongTheAwards) {
  struct Case {
    double pick;
    std::string result;
    int freeSpins;
    std::vector<int> selected, notSelected;
  };
  // Nine trigger symbols count as five, but there are three awards to pick from.
  for (const auto& c : {Case{0.5 / 3, "RandomBonus1", 0, {10, 10, 10}, {13, 15}},
                        Case{1.5 / 3, "RandomBonus2", 4, {12, 12, 12}, {11, 15}},
                        Case{0.99, "RandomBonus3", 0, {14, 14, 14}, {11, 13}}}) {
    auto maths = makeMaths();
    spinTo(*maths, {6, 6, 6, 3, 3});
    random->push(c.pick);
    const auto shown = maths->calcWin(true);
    const auto result = maths->calcWin(false);  // the same pick, drawn once
    EXPECT_EQ(shown.bonusResult, result.bonusResult);
    EXPECT_EQ(result.bonusResult, c.result);
    EXPECT_EQ(maths->lastFreeSpins(), c.freeSpins);
    EXPECT_EQ(maths->randomBonusSelectedSyms(), c.selected);
    EXPECT_EQ(maths->randomBonusNotSelectedSyms(), c.notSelected);
    EXPECT_EQ(maths->collectables(), 0);  // collected only in free spins
  }
}

TEST_F(ExtrasTest, RandomPickBonusWithoutAwardsIsAFailure) {
  struct NoAwards : TestPayTable {
    const std::vector<RandomBonusAward>& RandomBonusLookup() const override {
      static const std::vector<RandomBonusAward> none;
      return none;
    }
  };
  pushStops(LOSING);
  auto maths = SlotsMaths::create<TestSlotsMaths>(Money(100000), Money::zero, PayTablePtr(PayTable::create<NoAwards>()));
  spinTo(*maths, {6, 6, 6, 3, 3});
  try {
    maths->calcWin(true);
    ADD_FAILURE() << "no failure";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), " Random scatter win bonus triggered but none defined or enabled");
  }
}

TEST_F(ExtrasTest, CollectablesAreGatheredOncePerFreeSpin) {
  auto maths = makeMaths();
  enterFreeSpin(*maths);
  spinTo(*maths, {6, 3, 3, 3, 3});
  const auto shown = maths->calcWin(true);
  const auto settled = maths->calcWin(false);
  EXPECT_EQ(settled.bonusResult, "ThreeBonusASymbol");  // no random bonus in free spins
  EXPECT_EQ(shown.onScreenResults.collectables, 3);
  EXPECT_EQ(maths->collectables(), 3);
  EXPECT_EQ(maths->newCollectables(), 3);
  EXPECT_EQ(settled.onScreenResults.totalScatterWin, 3);  // one cent each
}

TEST_F(ExtrasTest, StickySymbolsStayThroughFreeSpins) {
  auto maths = makeMaths();
  enterFreeSpin(*maths);
  // Reel 0 shows the sticky symbol on its top row; it enters the overlay and the placeholder set.
  spinTo(*maths, {12, 3, 3, 3, 3});
  EXPECT_TRUE(maths->stickyEnabled());
  EXPECT_EQ(overlayRow(maths->stickyOverlay(), 0), (std::vector<double>{8, -1, -1, -1, -1}));
  EXPECT_EQ(maths->currentPaytable()->currentReelStripId(), 3);
  // The next free spin lands elsewhere, but the sticky symbol is still shown and evaluated.
  maths->doFreeSpin();
  spinTo(*maths, {3, 3, 3, 3, 3});
  const auto result = maths->calcWin(true);
  EXPECT_EQ(screenRow(result, 1)[0], 8);
}

// With two sticky sets, both can be chosen for a sticky spin.
TEST_F(ExtrasTest, StickySpinsDrawFromEveryStickySet) {
  struct TwoStickySets : TestPayTable {
    int placeHolderReelId() const override { return 4; }
  };
  for (const auto& [pick, set] : {std::pair{0.2, 2}, {0.8, 3}}) {
    pushStops(LOSING);
    auto maths = SlotsMaths::create<TestSlotsMaths>(Money(100000), Money::zero,
                                                    PayTablePtr(PayTable::create<TwoStickySets>()));
    maths->setLinesAndStakePerLine(3, Money(10));
    enterFreeSpin(*maths);
    spinTo(*maths, {12, 3, 3, 3, 3});  // the sticky symbol lands
    ASSERT_TRUE(maths->stickyEnabled());
    maths->doFreeSpin();
    random->push(pick);
    pushStops({3, 3, 3, 3, 3});
    maths->startSpining();
    sched.advance(SlotsMaths::FAKE_BET_DELAY);
    EXPECT_EQ(maths->reelPositions()->reelStrip(), maths->currentPaytable()->reelStripSet(set)) << pick;
  }
}

// A machine that counts its end-bonus symbol on lines: the runs of winning lines paying as it.
TEST_F(ExtrasTest, EndBonusRunsComeFromTheWinningLinesThemselves) {
  struct LineEndBonus : TestSlotsMaths {
    using TestSlotsMaths::TestSlotsMaths;
    bool useScatterEndBonusSymbol() const override { return false; }
    int endBonusSymbol() const override { return 1; }
    int endFreespinsTrigger() const override { return 5; }
  };
  pushStops(LOSING);
  auto maths = SlotsMaths::create<LineEndBonus>(Money(100000), Money::zero, PayTablePtr(PayTable::create<TestPayTable>()));
  maths->setLinesAndStakePerLine(3, Money(10));
  enterFreeSpin(*maths);
  ASSERT_GT(maths->freeSpins(), 0);
  spinTo(*maths, {3, 3, 3, 3, 3});  // top row 1 1 1 1 1, middle 2 2 2 2 2, bottom 3 3 3 3 3
  const auto result = maths->calcWin(false);
  EXPECT_EQ(result.lineResults.endBonusSymbolRun, 5);
  EXPECT_EQ(maths->endBonusSymbolCount(), 5);
  EXPECT_EQ(maths->freeSpins(), 0);  // the end-bonus count ends the free spins
}

}  // namespace
}  // namespace vt
