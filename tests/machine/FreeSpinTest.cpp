/*
 * Follows free spins from their award through retriggers to the end of the run. Each game is a new
 * maths object that takes over the state of the last one through init, and each screen is
 * evaluated twice, first to show it and then to settle it. FreeSpinRunTest keeps the object in
 * play in `current`: awardTen comes first, then nextGame before each freeSpin.
 */
#include <gtest/gtest.h>

#include "MachineFixture.h"

namespace vt {
namespace {

using FreeSpinTest = MachineFixture;

const std::vector<int> THREE_SCATTERS = {19, 8, 13, 3, 9};                // normal set, no line pays
const std::vector<int> FREE_SET_THREE_SCATTERS = {40, 31, 13, 28, 16};    // free-spin set, no line pays
const std::vector<int> FREE_SET_LOSING = {19, 21, 0, 26, 24};
const std::vector<int> FREE_SET_FOUR_TWOS_LINE_3 = {37, 37, 13, 33, 9};  // normal stops; evaluated on set 1

// The showing evaluation already reports ten spins in lastFreeSpins but leaves the balance at 0;
// settling moves them into freeSpins and the 180 into freeSpinWin. Both report the same total.
TEST_F(FreeSpinTest, OnlyTheSettlingEvaluationAwardsFreeSpins) {
  auto maths = makeMaths(20000, 3);
  spinTo(*maths, THREE_SCATTERS);
  const auto shown = maths->calcWin(true);
  EXPECT_EQ(maths->lastFreeSpins(), 10);
  EXPECT_EQ(maths->freeSpins(), 0);
  EXPECT_FALSE(maths->freeSpinModeActive());
  const auto settled = maths->calcWin(false);
  EXPECT_EQ(maths->freeSpins(), 10);
  EXPECT_TRUE(maths->freeSpinModeActive());
  EXPECT_EQ(maths->freeSpinWin().value(), 180);
  EXPECT_EQ(shown.winTotal.value(), settled.winTotal.value());
  maths->setGameLevel(7);  // ignored while free spins are pending
  EXPECT_EQ(maths->gameLevel(), 3);
}

// A run of free spins across maths objects, as the slot screen drives it.
class FreeSpinRunTest : public MachineFixture {
 protected:
  std::shared_ptr<MainSlotsMaths> current;

  // Leaves ten spins pending and 180 in freeSpinWin, with the maths still on the normal reels; the
  // first freeSpin() makes the switch.
  void awardTen(int level) {
    current = makeMaths(20000, level);
    spinTo(*current, THREE_SCATTERS);
    current->calcWin(true);
    current->calcWin(false);
  }
  // The next game's object: made at the level, then handed the old one's state.
  void nextGame(int level) {
    auto next = makeMaths(20000, level);
    // Has to run while `current` still holds the old object, whose state is copied over.
    next->init(*current);
    current = next;
  }
  CalcWinResult freeSpin(const std::vector<int>& stops) {
    if (!current->inFreeSpin()) {
      // Queued before startFreeSpins because that call draws them. Later games of the run are
      // already in free spins and skip this, so no unused stops are left in the queue.
      pushStops({0, 0, 0, 0, 0}, FREE_SPIN_SET);  // the fresh free-spin positions draw their own stops
      current->startFreeSpins();
    }
    // Takes one spin off the balance before the evaluation can add any, so a retrigger on the
    // first spin gives 10 - 1 + 10 = 19.
    current->doFreeSpin();
    spinTo(*current, stops, FREE_SPIN_SET);
    current->calcWin(true);
    return current->calcWin(false);
  }
};

TEST_F(FreeSpinRunTest, RetriggerAtLevelNineButNotAtLevelTen) {
  struct Case {
    int level;
    int spinsAfter;
    int lastWon;
  };
  // Levels 5 and 9 win ten more spins and levels 10 and 12 win none, with the same stops and the
  // same pay.
  for (const auto& c : {Case{9, 9 + 10, 10}, Case{10, 9, 0}, Case{12, 9, 0}, Case{5, 19, 10}}) {
    SCOPED_TRACE(c.level);
    awardTen(c.level);
    nextGame(c.level);
    const auto result = freeSpin(FREE_SET_THREE_SCATTERS);
    EXPECT_EQ(current->gameLevel(), c.level);
    EXPECT_EQ(current->currentPaytable()->currentReelStripId(), FREE_SPIN_SET);
    EXPECT_EQ(result.bonusResult, "ThreeScatter");
    EXPECT_EQ(result.winTotal.value(), 180);  // scatters still pay, never multiplied
    EXPECT_EQ(current->lastFreeSpins(), c.lastWon);
    EXPECT_EQ(current->freeSpins(), c.spinsAfter);
    // The 180 that won the run plus the 180 of this spin.
    EXPECT_EQ(current->freeSpinWin().value(), 360);
  }
}

TEST_F(FreeSpinRunTest, TheRunEndsBackOnTheNormalPositions) {
  awardTen(1);
  const auto normalPositions = current->reelPositions();
  // The stops must not show three scatters: at this level they would add spins and the balance
  // would not reach 0 after ten.
  for (int spin = 0; spin < 10; ++spin) {
    nextGame(1);
    freeSpin(FREE_SET_LOSING);
  }
  // An empty balance does not end the run by itself: the mode and the free-spin positions stay
  // until endFreeSpins is called.
  EXPECT_EQ(current->freeSpins(), 0);
  EXPECT_TRUE(current->freeSpinModeActive());
  nextGame(1);
  EXPECT_NE(current->reelPositions(), normalPositions);
  current->endFreeSpins();
  EXPECT_FALSE(current->inFreeSpin());
  EXPECT_FALSE(current->freeSpinModeActive());
  EXPECT_EQ(current->freeSpinWin().value(), 0);
  spinTo(*current, {0, 0, 0, 0, 0});
  EXPECT_EQ(current->currentPaytable()->currentReelStripId(), NORMAL_SET);
  // The screen of all stops 0 on the normal set, which shows that evaluation is back on the normal
  // strips.
  EXPECT_EQ(current->calcWin(false).bonusResult, "FourBonusSymbol");
  // The extras stay off on this machine whatever happened.
  EXPECT_TRUE(current->hiddenOverlay().empty());
  EXPECT_TRUE(current->stickyOverlay().empty());
  EXPECT_EQ(current->holds(), ReelHolds(5, false));
  EXPECT_TRUE(current->randomBonusSelectedSyms().empty());
  EXPECT_EQ(current->collectables(), 0);
}

TEST_F(FreeSpinRunTest, AFreeSpinWinIsNeverMultiplied) {
  awardTen(9);
  nextGame(9);
  // Set after nextGame, so that it applies to the object that plays the spin.
  current->setLinesAndStakePerLine(9, Money(10));
  const auto result = freeSpin(FREE_SET_FOUR_TWOS_LINE_3);
  EXPECT_EQ(current->freeSpinsWinMultiplier(), 1);
  EXPECT_FALSE(current->freeSpinsWinMultiplierChanged());
  // The total is the plain sum of line and scatter wins, so no factor was applied to either.
  EXPECT_EQ(result.winTotal.value(), result.lineResults.winTotal.value() + result.onScreenResults.totalScatterWin);
}

}  // namespace
}  // namespace vt
