#include <gtest/gtest.h>

#include <memory>

#include "TestMachine.h"
#include "platform/core/Random.h"
#include "slots/PayTable.h"
#include "slots/SlotsMaths.h"

namespace vt {
namespace {

// The evaluation reads the screen from its set's reel windows when it can and cell by cell
// otherwise; the public survey always reads cell by cell. Both must see the same rows.
void expectRowsReadAlike(SlotsMaths& maths, int spins) {
  for (int spin = 0; spin < spins; ++spin) {
    maths.reelPositions()->nextReelPositions();
    const ScreenSymbols survey = maths.symbolsOnScreen();
    const CalcWinResult& result = maths.calcWin(true);
    ASSERT_EQ(result.screenLines.size(), survey.screenLines.size());
    for (std::size_t i = 0; i < survey.screenLines.size(); ++i) {
      const ScreenLine& want = survey.screenLines[i];
      const ScreenLine& got = result.screenLines[i];
      EXPECT_EQ(got.number, want.number) << "spin " << spin;
      EXPECT_EQ(got.symbols, want.symbols) << "spin " << spin << " line " << want.number;
      EXPECT_EQ(got.stops, want.stops) << "spin " << spin << " line " << want.number;
    }
  }
}

TEST(ScreenReadTest, WindowsAndCellByCellReadsAgree) {
  ScopedRandom scoped(std::make_shared<SeededRandom>(5));
  auto engine = SlotsMaths::create(Money(1e9), Money::zero, PayTablePtr(PayTable::create()));
  engine->setLinesAndStakePerLine(30, Money(10));
  expectRowsReadAlike(*engine, 2000);
  // A set switched under the positions: the positions' stops are read, wrapped, on the new set.
  engine->currentPaytable()->switchReelStrip(1);
  expectRowsReadAlike(*engine, 500);

  auto test = SlotsMaths::create<TestSlotsMaths>(Money(1e9), Money::zero, PayTablePtr(PayTable::create<TestPayTable>()));
  expectRowsReadAlike(*test, 500);
}

}  // namespace
}  // namespace vt
