#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "TestMachine.h"
#include "platform/core/FatalError.h"
#include "platform/core/Random.h"
#include "slots/PayTable.h"
#include "slots/ReelPositions.h"

namespace vt {
namespace {

// The engine's own tables: wilds 0 and 14; non-jackpot bonus symbols 1, 2, 7, 12, 13; jackpot 11.
class PayTableTest : public ::testing::Test {
 protected:
  PayTablePtr table = PayTable::create();
};

TEST_F(PayTableTest, RunOfALine) {
  struct Case {
    std::vector<int> symbols;
    RunResult expected;
  };
  const std::vector<Case> cases = {
      {{3, 3, 3, 4, 5}, {3, 3}},    {{0, 0, 3, 4, 5}, {3, 3}},   {{0, 0, 0, 7, 2}, {3, 7}},
      {{7, 7, 7, 0, 7}, {3, 7}},    {{7, 0, 7, 7, 7}, {1, 7}},   {{0, 0, 0, 0, 0}, {5, 4}},
      {{0, 0, 0, 0, 6}, {5, 6}},    {{3, 0, 3, 0, 4}, {4, 3}},   {{0, 11, 11, 11, 11}, {5, 11}},
      {{0, 0, 0, 0, 5}, {5, 5}},    {{14, 0, 6, 6, 1}, {4, 6}},  {{5, 4, 4, 4, 4}, {1, 5}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table->symbols2Run(c.symbols, 5), c.expected)
        << ::testing::PrintToString(c.symbols);
  }
  EXPECT_EQ(table->calcSymbolWin(5, 5, 100), 0);
}

// What a line's first two cells say of its run, on the engine's table: 5 pays nothing on any
// run, 3 pays from two, 7 is a bonus symbol whose runs of one and two neither pay nor trigger.
TEST_F(PayTableTest, FirstTwoCellsOfALine) {
  using Reach = PayTableLookups::FirstCells::Reach;
  const PayTableLookups& lookups = table->lookups();
  ASSERT_TRUE(lookups.symbol(5).shortRunsUnpaid);
  ASSERT_TRUE(lookups.symbol(7).shortRunsUnpaid);
  ASSERT_FALSE(lookups.symbol(3).shortRunsUnpaid);
  struct Case {
    int first, second;
    Reach reach;
    int symbol;
    bool takesWild;
  };
  const std::vector<Case> cases = {
      {5, 3, Reach::ENDS_UNPAID, 0, false},   {5, 5, Reach::ON_THIRD_CELL, 5, true},
      {5, 0, Reach::ON_THIRD_CELL, 5, true},  {0, 5, Reach::ON_THIRD_CELL, 5, true},
      {0, 14, Reach::MAY_PAY, 0, false},      {3, 0, Reach::MAY_PAY, 0, false},
      {0, 7, Reach::ENDS_UNPAID, 0, false},   {7, 7, Reach::ON_THIRD_CELL, 7, false},
      {7, 0, Reach::ENDS_UNPAID, 0, false},
  };
  const PayTableLookups::Line& line = lookups.line(0);
  for (const auto& c : cases) {
    std::array<int, PayTableLookups::MAX_CELLS> screen{};
    screen[line.cells[0]] = c.first;
    screen[line.cells[1]] = c.second;
    std::array<PayTableLookups::SymbolBits, PayTableLookups::MAX_CELLS> bits{};
    for (std::size_t cell = 0; cell < screen.size(); ++cell) bits[cell] = lookups.bits(screen[cell]);
    const auto got = lookups.firstCells(screen.data(), bits.data(), line);
    const std::string which = std::to_string(c.first) + " " + std::to_string(c.second);
    EXPECT_EQ(got.reach, c.reach) << which;
    if (c.reach != Reach::ON_THIRD_CELL) continue;
    EXPECT_EQ(got.symbol, c.symbol) << which;
    EXPECT_EQ(got.takesWild, c.takesWild) << which;
  }
}

TEST_F(PayTableTest, LineLayoutsByLineCount) {
  struct Machine : PayTable {
    Machine(int l, int r, bool a) : lines(l), rows(r), alt(a) {}
    int lines, rows;
    bool alt;
    int MaxLines() const override { return lines; }
    int numRows() const override { return rows; }
    bool usingAlt20LineLayout() const override { return alt; }
  };
  const auto rowsOf = [](const std::vector<ReelAndRow>& cells) {
    std::vector<int> rows;
    for (const auto& cell : cells) rows.push_back(cell.row);
    return rows;
  };
  struct Case {
    int lines, rows;
    bool alt;
    unsigned line;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {18, 3, true, 17, {0, 1, 0, 1, 0}},  {20, 3, true, 5, {0, 0, 1, 2, 2}}, {20, 3, false, 5, {1, 2, 2, 2, 1}},
      {20, 4, false, 2, {0, 0, 0, 0, 0}},  {10, 3, false, 6, {2, 2, 1, 0, 0}}, {30, 3, false, 6, {1, 0, 0, 0, 1}},
      {9, 3, false, 8, {2, 0, 0, 0, 2}},   {15, 3, false, 14, {0, 2, 1, 1, 1}}, {30, 3, false, 29, {0, 0, 1, 2, 1}},
  };
  for (const auto& c : cases) {
    // The layout is chosen when the table is built, from the machine's own getters.
    auto table = PayTable::create<Machine>(c.lines, c.rows, c.alt);
    EXPECT_EQ(rowsOf(table->line2Positions(c.line)), c.expected) << c.lines << " lines, line " << c.line;
  }
  struct Eighteen : PayTable {
    int MaxLines() const override { return 18; }
  };
  auto eighteen = PayTable::create<Eighteen>();
  try {
    eighteen->line2Positions(18);
    ADD_FAILURE() << "line 18 of 18 was accepted";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Paytable asked about bad line:18");
  }
}

TEST_F(PayTableTest, SymbolWinsAreWholeCentsWithoutNarrowing) {
  EXPECT_EQ(table->calcSymbolWin(2, 4, 10), 0);
  EXPECT_EQ(table->calcSymbolWin(2, 5, 10), 8500);
  EXPECT_EQ(table->calcSymbolWin(7, 0, 10), 0);
  EXPECT_EQ(table->calcSymbolWin(0, 5, 10'000'000), 7'500'000'000.0);
  EXPECT_THROW(table->calcSymbolWin(24, 3, 10), FatalError);
  EXPECT_THROW(table->getSymbolType(24), FatalError);
}

TEST_F(PayTableTest, DerivedListsOfTheDefaults) {
  std::vector<int> expectedRuns(24, 6);
  for (const int s : {0, 3, 4, 6, 8, 9, 10}) expectedRuns[static_cast<std::size_t>(s)] = 2;
  expectedRuns[1] = expectedRuns[7] = 3;
  expectedRuns[2] = 5;
  EXPECT_EQ(table->minimumRunsNeeded(), expectedRuns);
  std::vector<double> bonusSymbols;
  for (int id = 0; id < 6; ++id) bonusSymbols.push_back(table->getBonusSymNumFromID(id));
  EXPECT_EQ(bonusSymbols, (std::vector<double>{2, 7, 1, 12, 13, 11}));
  EXPECT_TRUE(std::isnan(table->getBonusSymNumFromID(6)));
  EXPECT_EQ(table->getNormalSymbols(), (std::vector<int>{3, 4, 5, 6, 8}));
  EXPECT_EQ(table->getStickySyms(), (std::vector<int>{13}));
  EXPECT_TRUE(table->stickyCanTriggerFreeSpins());
  EXPECT_FALSE(table->missingReelSymbols());
  EXPECT_EQ(table->numOfBonusSymbols(), 6);
  EXPECT_EQ(table->numReelStrips(), 5);
  EXPECT_EQ(table->randomBonusLookupCount(), 3);
  EXPECT_TRUE(table->isNonJackpotBonus(13));
  EXPECT_FALSE(table->isNonJackpotBonus(11));
}

// Only ids that a symbol carries take part in the per-id passes of an evaluation; an id left out
// would never count, pay or trigger.
TEST_F(PayTableTest, LiveBonusIdsAreTheCarriedOnes) {
  EXPECT_EQ(table->lookups().liveBonusIds(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  const auto test = PayTable::create<TestPayTable>();
  EXPECT_EQ(test->lookups().liveBonusIds(), (std::vector<int>{MAIN_SCATTER, BONUS_A}));
}

TEST_F(PayTableTest, GettersHandOutFreshCopies) {
  auto triggers = table->getBonusTriggers(1);
  triggers[0] = true;
  auto spins = table->getLineFreeSpinsTable();
  spins[0] = 9;
  auto mask = table->getBonusReelMask(1);
  mask[1] = false;
  EXPECT_FALSE(table->getBonusTriggers(1)[0]);
  EXPECT_EQ(table->getLineFreeSpinsTable()[0], 0);
  EXPECT_TRUE(table->getBonusReelMask(1)[1]);
  EXPECT_TRUE(table->getWildScatters(2)[1]);
  EXPECT_EQ(table->getBonusFreeSpinsTable(1), (std::vector<int>{0, 0, 7, 0, 0}));
}

TEST_F(PayTableTest, OverlayGoesIntoACopyAtTheVisibleStops) {
  struct Long : PayTable {
    std::vector<std::shared_ptr<ReelStrip>> createReelLayouts() const override {
      std::vector<std::shared_ptr<ReelStrip>> sets;
      for (int i = 0; i < 4; ++i) {
        StripLayout layout(5);
        for (int reel = 0; reel < 5; ++reel)
          for (int stop = 0; stop < 40; ++stop) layout[static_cast<std::size_t>(reel)].push_back((stop + i) % 9);
        sets.push_back(std::make_shared<ReelStrip>(layout));
      }
      return sets;
    }
  };
  auto machine = PayTable::create<Long>();
  EXPECT_EQ(machine->numReelStrips(), 4);
  auto random = std::make_shared<ScriptedRandom>(std::vector<double>{0, 0, 0, 0, 39.5 / 40});
  ScopedRandom scoped(random);
  ReelPositions positions(5, machine->currentReels());
  const ReelStripPtr before = machine->currentReels();
  const SymbolOverlay overlay = {{NO_SYMBOL, NO_SYMBOL, NO_SYMBOL, NO_SYMBOL, NO_SYMBOL},
                                 {NO_SYMBOL, NO_SYMBOL, NO_SYMBOL, NO_SYMBOL, NO_SYMBOL},
                                 {NO_SYMBOL, NO_SYMBOL, NO_SYMBOL, NO_SYMBOL, 9}};
  machine->createModifiedCurrentStrip(overlay, positions);
  EXPECT_EQ(machine->currentReels(), before);
  machine->switchReelStrip(machine->placeHolderReelId());
  EXPECT_EQ(machine->currentReelStripId(), 3);
  EXPECT_NE(machine->currentReels(), before);
  EXPECT_EQ(machine->currentReels()->stop2Symbol({4, 1, 0}), 9);
  EXPECT_EQ(before->stop2Symbol({4, 1, 0}), 1);

  machine->switchReelStrip(0);
  machine->createModifiedCurrentStrip({}, positions);
  EXPECT_EQ(machine->reelStripSet(3)->reels(), before->reels());
  EXPECT_THROW(machine->switchReelStrip(4), FatalError);
}

}  // namespace
}  // namespace vt
