#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestMachine.h"
#include "platform/core/FatalError.h"
#include "platform/core/Random.h"
#include "slots/PayTable.h"
#include "slots/SlotsMaths.h"

namespace vt {
namespace {

// The engine's own table on all 30 lines (wilds 0 and 14, bonus symbols that take no wilds, the
// jackpot symbol that does, a line of wilds paying as symbol 4), with wild runs paying double.
class DoubleWildMaths : public SlotsMaths {
 public:
  int wildWinMultiplier() const override { return 2; }

 protected:
  using SlotsMaths::SlotsMaths;
};

// A winning line as the pay table's own rules give it, read cell by cell from the reel positions.
struct ExpectedLine {
  int number = 0;
  int run = 0;
  int winSymbol = 0;
  double win = 0;
  std::vector<int> symbols;
};

struct ExpectedLines {
  std::vector<ExpectedLine> winning;
  bool triggered = false;
};

ExpectedLines expectedLines(const SlotsMaths& maths, int wildMultiplier) {
  const PayTable& table = *maths.currentPaytable();
  const ReelStrip& strip = *table.currentReels();
  ExpectedLines expected;
  for (int number = 0; number < maths.lines(); ++number) {
    ExpectedLine line;
    line.number = number;
    for (const auto& cell : table.line2Positions(static_cast<unsigned>(number))) {
      // Wrapped by the set's reel, as the evaluation reads positions left by a set of other lengths.
      ReelAndStop stop = maths.reelPositions()->position2Stop(cell);
      const int length = strip.getReelLength(stop.reel);
      stop.stop = (stop.stop % length + length) % length;
      line.symbols.push_back(strip.stop2Symbol(stop));
    }
    const RunResult run = table.symbols2Run(line.symbols, static_cast<int>(line.symbols.size()));
    bool wild = false;
    for (int reel = 0; reel < run.run; ++reel) wild |= table.isWild(line.symbols[static_cast<std::size_t>(reel)]);
    line.run = run.run;
    line.winSymbol = run.symbol;
    line.win = table.calcSymbolWin(run.symbol, run.run, maths.stake().value()) * (wild ? wildMultiplier : 1);
    const SymbolType& type = table.getSymbolType(run.symbol);
    const auto& triggers = type.hasBonusId() && type.bonusId() < table.numOfBonusSymbols()
                               ? table.triggersOf(type.bonusId())
                               : std::vector<bool>{};
    const bool triggered = run.run > 0 && static_cast<std::size_t>(run.run) <= triggers.size() &&
                           triggers[static_cast<std::size_t>(run.run - 1)];
    expected.triggered |= triggered;
    const bool paysOnLines = !type.scatterMode || hasSymbol(type.dualModeSym);
    if ((triggered || line.win > 0) && paysOnLines) expected.winning.push_back(line);
  }
  return expected;
}

// Thousands of drawn screens, each line checked against the table's rules: catches a look-up table
// or a short cut that drifts from the rules for some symbol, run length or line.
void expectLinesFollowTheRules(SlotsMaths& maths, int wildMultiplier, int spins) {
  int winners = 0;
  for (int spin = 0; spin < spins; ++spin) {
    maths.reelPositions()->nextReelPositions();
    const ExpectedLines expected = expectedLines(maths, wildMultiplier);
    const CalcWinResult& result = maths.calcWin(true);
    const auto& lines = result.lineResults.winingLines;
    ASSERT_EQ(lines.size(), expected.winning.size()) << "spin " << spin << ": " << maths.reelPositions()->toString();
    EXPECT_EQ(result.lineResults.bonusSetForAnimate, expected.triggered) << "spin " << spin;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto& want = expected.winning[i];
      EXPECT_EQ(lines[i].number, want.number) << "spin " << spin;
      EXPECT_EQ(lines[i].run, want.run) << "spin " << spin << " line " << want.number;
      EXPECT_EQ(lines[i].winSymbol, want.winSymbol) << "spin " << spin << " line " << want.number;
      EXPECT_EQ(lines[i].win.value(), want.win) << "spin " << spin << " line " << want.number;
      EXPECT_EQ(lines[i].symbols, want.symbols) << "spin " << spin << " line " << want.number;
      EXPECT_EQ(lines[i].stops.size(), static_cast<std::size_t>(want.run));
    }
    winners += static_cast<int>(lines.size());
  }
  EXPECT_GT(winners, spins / 10);  // the screens did exercise winning lines
}

TEST(LineEvaluationTest, EveryLineOfManyScreensFollowsThePayTableRules) {
  ScopedRandom scoped(std::make_shared<SeededRandom>(42));
  auto engine = SlotsMaths::create<DoubleWildMaths>(Money(1e9), Money::zero, PayTablePtr(PayTable::create()));
  engine->setLinesAndStakePerLine(30, Money(10));
  ASSERT_EQ(engine->lines(), 30);
  expectLinesFollowTheRules(*engine, 2, 4000);
  // A set switched under the positions: the screen is read cell by cell, its lines tested one by one.
  engine->currentPaytable()->switchReelStrip(1);
  expectLinesFollowTheRules(*engine, 2, 2000);

  auto test = SlotsMaths::create<TestSlotsMaths>(Money(1e9), Money::zero, PayTablePtr(PayTable::create<TestPayTable>()));
  test->setLinesAndStakePerLine(3, Money(10));
  expectLinesFollowTheRules(*test, 1, 2000);
}

// The wild multiplier is the level's (1 up to level 3, 2 from level 4 in the engine's table): a
// level change must reach the very next evaluation, up and down.
TEST(LineEvaluationTest, ALevelChangeReachesTheWildMultiplierAtOnce) {
  ScopedRandom scoped(std::make_shared<SeededRandom>(5));
  auto engine = SlotsMaths::create(Money(1e9), Money::zero, PayTablePtr(PayTable::create()));
  engine->setMaxNumGameLevels(6);
  for (const auto& [level, multiplier] : {std::pair{1, 1}, {4, 2}, {2, 1}, {5, 2}}) {
    engine->setGameLevel(level);
    engine->setLinesAndStakePerLine(9, Money(10));
    expectLinesFollowTheRules(*engine, multiplier, 400);
  }
}

TEST(LineEvaluationTest, ASymbolWithoutATypeOnTheScreenFails) {
  struct StrayStrip : TestPayTable {
   protected:
    std::vector<std::shared_ptr<ReelStrip>> createReelLayouts() const override {
      StripLayout layout(5, TestPayTable::STRIP);
      layout[2] = std::vector<int>(TestPayTable::STRIP.size(), 99);
      return {std::make_shared<ReelStrip>(layout)};
    }
  };
  ScopedRandom scoped(std::make_shared<SeededRandom>(1));
  try {
    SlotsMaths::create<TestSlotsMaths>(Money(1e9), Money::zero, PayTablePtr(PayTable::create<StrayStrip>()));
    ADD_FAILURE() << "no failure";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Paytable asked to determine Type for unknown symbol.");
  }
}

}  // namespace
}  // namespace vt
