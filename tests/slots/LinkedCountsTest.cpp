#include <gtest/gtest.h>

#include "TestMachine.h"

namespace vt {
namespace {

// The test machine with the main scatter's id linked to BONUS_A's: the scatter's count on the
// screen takes in BONUS_A's cells (the random-bonus trigger, symbol 6).
class LinkedPayTable : public TestPayTable {
 public:
  std::vector<bool> getWildScatters(double id) const override {
    std::vector<bool> links(6, false);
    if (id == static_cast<double>(MAIN_SCATTER)) links[BONUS_A] = true;
    return links;
  }
};

class LinkedCountsTest : public TestMachineFixture {
 protected:
  template <class Table>
  std::shared_ptr<TestSlotsMaths> makeOn() {
    pushStops(LOSING);
    auto maths = SlotsMaths::create<TestSlotsMaths>(Money(100000), Money::zero, PayTablePtr(PayTable::create<Table>()));
    maths->setLinesAndStakePerLine(3, Money(10));
    return maths;
  }
};

TEST_F(LinkedCountsTest, ALinkedIdPoolsTheCountsItIsLinkedToAndPaysAndTriggersOnThem) {
  // Reels 0 to 3 show 1 2 3, reel 4 shows 6 6 7: one main scatter and two of symbol 6.
  const std::vector<int> stops = {3, 3, 3, 3, 7};
  struct Case {
    bool linked;
    int scatterCount;
    double scatterWin;  // cents: the main scatter's pay by count times the total bet of 30
    int freeSpins;      // three scatters award 5
  };
  for (const Case c : {Case{false, 1, 0, 0}, Case{true, 3, 60, 5}}) {
    SCOPED_TRACE(c.linked ? "linked" : "unlinked");
    auto maths = c.linked ? makeOn<LinkedPayTable>() : makeOn<TestPayTable>();
    spinTo(*maths, stops);
    for (int evaluation = 0; evaluation < 2; ++evaluation) {  // the same on a second evaluation
      const auto& screen = maths->calcWin(true).onScreenResults;
      EXPECT_EQ(screen.bonusSymbolRuns[MAIN_SCATTER], c.scatterCount);
      EXPECT_EQ(screen.bonusSymbolRuns[BONUS_A], 2);
      EXPECT_EQ(screen.bonusSymbolWins[MAIN_SCATTER], c.scatterWin);
      EXPECT_EQ(screen.totalScatterWin, c.scatterWin);
      EXPECT_EQ(maths->lastFreeSpins(), c.freeSpins);
    }
  }
}

}  // namespace
}  // namespace vt
