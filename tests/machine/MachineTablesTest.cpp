// This machine's tables against the table file typed in beside this test, cell by cell: the strip
// sets, pays, symbol types, the rows by bonus id, the pay lines, the pay-table and maths settings,
// the game levels, the stake ladder and the result names.
#include <functional>
#include <map>

#include "MachineFixture.h"
#include "TableFile.h"

namespace vt {
namespace {

using test::sameNumber;
using test::TableFile;
using test::TableRow;

// The table file is read on the first call and kept for the rest of the run, so the tests share
// one read-only copy of it.
const TableFile& tables() {
  static const TableFile file(std::filesystem::path(VT_TEST_SOURCE_DIR) / "data" / "machine-tables.txt");
  return file;
}

// The machine's maths with its protected count-up settings in reach.
class CountUpMaths : public MainSlotsMaths {
 public:
  // Hands on the arguments that SlotsMaths::create is given. MathsSettings builds this type
  // through create, because MainSlotsMaths::make returns the base type, on which numSteps and
  // stepTime are out of reach.
  CountUpMaths(Money balance, Money bonus, PayTablePtr table) : MainSlotsMaths(balance, bonus, std::move(table)) {}
  using MainSlotsMaths::numSteps;
  using MainSlotsMaths::stepTime;
};

// Each named setting of a kind against the getter of that name; every getter has its row.
void expectSettings(const std::string& kind, const std::map<std::string, std::function<double()>>& getters) {
  const auto rows = tables().rows(kind);
  // The count catches a getter without a row, which the loop below would never visit. The loop
  // catches the reverse, a row whose name has no getter.
  EXPECT_EQ(rows.size(), getters.size()) << kind;
  for (const TableRow& row : rows) {
    const auto getter = getters.find(row.keys.at(0));
    // Stops before the end iterator is dereferenced. A fatal assertion leaves only this helper, so
    // the remaining rows of the kind go unchecked while the calling test carries on.
    ASSERT_NE(getter, getters.end()) << row.keys.at(0);
    EXPECT_TRUE(sameNumber(getter->second(), row.number(0))) << kind << " " << row.keys.at(0);
  }
}

class MachineTablesTest : public MachineFixture {
 protected:
  // gtest builds a new fixture object for each test, so each test has a table of its own.
  // MathsSettings also passes this one to the maths it creates.
  std::shared_ptr<MainSlotsPayTable> table = PayTable::create<MainSlotsPayTable>();
};

TEST_F(MachineTablesTest, StripSets) {
  const auto rows = tables().rows("strip");
  // Counts the rows met for each set. One row is one reel, so after the loop the map holds the
  // number of sets and of reels per set that the file describes.
  std::map<int, int> reelsOfSet;
  for (const TableRow& row : rows) {
    const int set = row.key(0), reel = row.key(1);
    ++reelsOfSet[set];
    const auto& strip = *table->reelStripSet(set);
    // The lengths have to match before the stops are compared, because the inner loop runs to the
    // strip's length and takes one value of the row for each stop.
    ASSERT_EQ(strip.getReelLength(reel), static_cast<int>(row.values.size())) << "set " << set << " reel " << reel;
    for (int stop = 0; stop < strip.getReelLength(reel); ++stop)
      EXPECT_EQ(strip.stop2Symbol({reel, stop, 0}), row.number(static_cast<std::size_t>(stop)))
          << "set " << set << " reel " << reel << " stop " << stop;
  }
  // The loop above only visits strips that the file has. These two checks find the others: a set
  // in the table without rows, or a set with more reels than rows.
  EXPECT_EQ(table->numReelStrips(), static_cast<int>(reelsOfSet.size()));
  for (const auto& [set, reels] : reelsOfSet) EXPECT_EQ(table->reelStripSet(set)->numReels(), reels) << set;
}

TEST_F(MachineTablesTest, Pays) {
  const auto rows = tables().rows("pays");
  EXPECT_EQ(table->getPayTableSymbolCount(), static_cast<int>(rows.size()));
  // The values of a row are the pays for one to five symbols in that order, so a count of 3 is
  // compared with the value at index 2.
  for (const TableRow& row : rows)
    for (int count = 1; count <= 5; ++count)
      EXPECT_EQ(table->getSymbolWins(row.key()).multiplier(count), row.number(static_cast<std::size_t>(count - 1)))
          << "symbol " << row.key() << " count " << count;
}

TEST_F(MachineTablesTest, SymbolTypes) {
  const auto rows = tables().rowsByKey("type");
  EXPECT_EQ(table->SymbolTypeLookup().size(), rows.size());
  for (const TableRow& row : rows) {
    const SymbolType& t = table->getSymbolType(row.key());
    // The order of this list is the order of the columns in the file, so a field added here needs
    // its column at the same place. The casts are there because a braced list of doubles refuses
    // an implicit conversion from bool or int.
    const std::vector<double> actual = {double(t.wild),   double(t.mainScatter), t.bonusID,         double(t.scatterMode),
                                        double(t.jackpot), double(t.collectable), double(t.sticky), double(t.canHide),
                                        double(t.isFxSym), t.dualModeSym,          t.freeSpinSym};
    const std::vector<double> expected = row.numbers();
    // Fatal, because the loop runs over the actual fields and indexes the expected ones without a
    // bounds check.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t field = 0; field < actual.size(); ++field)
      EXPECT_TRUE(sameNumber(actual[field], expected[field]))
          << "symbol " << row.key() << " field " << field << ": " << actual[field] << " for " << expected[field];
  }
}

TEST_F(MachineTablesTest, RowsByBonusId) {
  // Copies a list into doubles, so that getters with different element types can share one
  // signature and be compared with a row by plain vector equality, which covers length and order
  // too.
  const auto asNumbers = [](const auto& list) { return std::vector<double>(list.begin(), list.end()); };
  const std::map<std::string, std::function<std::vector<double>(double)>> getters = {
      {"triggers", [&](double id) { return asNumbers(table->getBonusTriggers(id)); }},
      {"freespins", [&](double id) { return asNumbers(table->getBonusFreeSpinsTable(id)); }},
      {"mask", [&](double id) { return asNumbers(table->getBonusReelMask(id)); }},
      {"wildscatters", [&](double id) { return asNumbers(table->getWildScatters(id)); }},
  };
  // The map's key is also the row kind in the file, so a further table by bonus id needs just one
  // more entry above.
  for (const auto& [kind, get] : getters)
    for (const TableRow& row : tables().rowsByKey(kind))
      EXPECT_EQ(get(row.key()), row.numbers()) << kind << " of bonus id " << row.key();
  EXPECT_EQ(asNumbers(table->getLineFreeSpinsTable()), tables().rows("linefreespins").front().numbers());
  // Unlike the other kinds, this one is a single row with many keys. Keys and values pair up by
  // position: key i is a bonus id and value i the symbol number expected for it.
  const TableRow carriers = tables().rows("carrier").front();
  for (std::size_t i = 0; i < carriers.keys.size(); ++i)
    EXPECT_TRUE(sameNumber(table->getBonusSymNumFromID(carriers.key(i)), carriers.number(i))) << "bonus id " << i;
}

TEST_F(MachineTablesTest, PayLines) {
  const auto rows = tables().rows("line");
  EXPECT_EQ(table->MaxLines(), static_cast<int>(rows.size()));
  for (const TableRow& row : rows) {
    // The position of a value is the reel and the value itself is the row on that reel. Values 0 1
    // 2 1 0 would become {0,0}, {1,1}, {2,2}, {3,1}, {4,0}.
    std::vector<ReelAndRow> expected;
    for (std::size_t reel = 0; reel < row.values.size(); ++reel)
      expected.push_back({static_cast<int>(reel), static_cast<int>(row.number(reel))});
    EXPECT_EQ(table->line2Positions(static_cast<unsigned>(row.key())), expected) << "line " << row.key();
  }
}

TEST_F(MachineTablesTest, PayTableSettings) {
  // The common signature turns whatever number a getter returns into a double. Two names differ
  // from their getters: randomBonusAwards is read from randomBonusLookupCount and payingSymbols
  // from getPayTableSymbolCount.
  const std::map<std::string, std::function<double()>> settings = {
      {"numReels", [&] { return table->numReels(); }},
      {"numRows", [&] { return table->numRows(); }},
      {"MaxLines", [&] { return table->MaxLines(); }},
      {"usingAlt20LineLayout", [&] { return table->usingAlt20LineLayout(); }},
      {"numOfBonusSymbols", [&] { return table->numOfBonusSymbols(); }},
      {"numReelStrips", [&] { return table->numReelStrips(); }},
      {"freeSpinReelId", [&] { return table->freeSpinReelId(); }},
      {"stickyReelId", [&] { return table->stickyReelId(); }},
      {"placeHolderReelId", [&] { return table->placeHolderReelId(); }},
      {"wildWinAsSymbol", [&] { return table->wildWinAsSymbol(); }},
      {"wildWinReplacement", [&] { return table->wildWinReplacement(); }},
      {"hiddenWildSymbol", [&] { return table->hiddenWildSymbol(); }},
      {"hiddenWildRevealAnimSymbol", [&] { return table->hiddenWildRevealAnimSymbol(); }},
      {"endStickyRevealAnimSymbol", [&] { return table->endStickyRevealAnimSymbol(); }},
      {"stickyInPlaceSymbol", [&] { return table->stickyInPlaceSymbol(); }},
      {"superWildSymbol", [&] { return table->superWildSymbol(); }},
      {"randomBonusTriggerSymbol", [&] { return table->randomBonusTriggerSymbol(); }},
      {"randomBonusSelectorSym", [&] { return table->randomBonusSelectorSym(); }},
      {"randomBonusAwards", [&] { return table->randomBonusLookupCount(); }},
      {"payingSymbols", [&] { return table->getPayTableSymbolCount(); }},
  };
  expectSettings("setting", settings);
}

TEST_F(MachineTablesTest, MathsSettings) {
  // The starting stops are queued before the maths is built, in the same order as in makeMaths.
  // That helper can't be used here, since it returns a plain MainSlotsMaths.
  pushStops(LOSING_START, NORMAL_SET);
  auto maths = SlotsMaths::create<CountUpMaths>(Money(20000), Money::zero, PayTablePtr(table));
  maths->setMaxNumGameLevels(21);
  maths->setGameLevel(2);
  // The smallest total bet, in whole cents on one line, that opens the jackpot.
  const auto openingBet = [&maths] {
    // Tries the bets upwards one cent at a time, so the first that opens the jackpot is the
    // smallest. With a threshold of 1000, the bets 1 to 999 fail and 1000 is returned. On a single
    // line the stake is the total bet.
    for (double bet = 1; bet <= 100000; ++bet) {
      maths->setLinesAndStakePerLine(1, Money(bet));
      if (maths->progressiveAvailable()) return bet;
    }
    // No bet is negative, so a jackpot that stays closed over the whole range can't be mistaken
    // for an opening bet.
    return -1.0;
  };
  // The getters share one maths object and run in the order of the file's rows. Two of them change
  // it: jackpotReset resets the jackpots before reading the first, and jackpotOpeningBet leaves
  // the lines and stake at the last bet it tried. A getter added here must not rely on either.
  const std::map<std::string, std::function<double()>> settings = {
      {"minStake", [&] { return maths->minStake().value(); }},
      {"jackpotReset", [&] { maths->resetProgressive(); return maths->progressiveJackpots().front().value(); }},
      {"jackpotOpeningBet", openingBet},
      {"numSteps", [&] { return maths->numSteps(); }},
      {"stepTime", [&] { return maths->stepTime(); }},
      {"stakeToBonus", [&] { return maths->stakeToBonus(); }},
      {"randomBonusNonFreeSpin", [&] { return maths->randomBonusNonFreeSpin(); }},
      {"randomBonusInFreeSpin", [&] { return maths->randomBonusInFreeSpin(); }},
      {"endFreespinsTrigger", [&] { return maths->endFreespinsTrigger(); }},
      {"randomSymbolAtStickyEnd", [&] { return maths->randomSymbolAtStickyEnd(); }},
      {"useScatterEndBonusSymbol", [&] { return maths->useScatterEndBonusSymbol(); }},
      {"endBonusSymbol", [&] { return maths->endBonusSymbol(); }},
      {"winPerCollectable", [&] { return maths->winPerCollectable(); }},
      {"hiddenEnabledMode", [&] { return maths->hiddenEnabledMode(); }},
  };
  expectSettings("maths", settings);
}

TEST_F(MachineTablesTest, GameLevels) {
  const auto rows = tables().rows("level");
  const GameLevelConfigTable& levels = makeMaths()->gameLevelConfigs();
  EXPECT_EQ(levels.size(), rows.size());
  for (const TableRow& row : rows) {
    // Fatal, so that the lookup with at() below isn't reached for a level the table lacks.
    ASSERT_TRUE(levels.contains(row.key())) << "level " << row.key();
    const GameLevelConfig& c = levels.at(row.key());
    // Listed in the order of the file's columns, which the vector comparison below depends on.
    const std::vector<double> actual = {c.maxStake,        double(c.maxLines),   double(c.fsReTrig),     double(c.wildMult),
                                        double(c.fsMult),  double(c.fsFixMult),  double(c.fsScatMult),   double(c.fsScatMRange),
                                        double(c.wildHold), double(c.scatHold)};
    EXPECT_EQ(actual, row.numbers()) << "level " << row.key();
    // Beyond the stored configuration, this checks that a maths set to the level applies it: value
    // 0 of the row is the max stake and value 1 the max lines.
    auto maths = makeMaths(20000, row.key());
    EXPECT_EQ(maths->maxStake().value(), row.number(0)) << "level " << row.key();
    EXPECT_EQ(maths->maxLines(), row.number(1)) << "level " << row.key();
  }
}

TEST_F(MachineTablesTest, StakeLadder) {
  const std::vector<double> expected = tables().rows("stakes").front().numbers();
  // A sample of the 21 levels from the lowest, 0, to the highest, 20. Each has to offer the whole
  // ladder, whatever its own max stake is.
  for (int level : {0, 1, 9, 19, 20}) {
    const auto maths = makeMaths(20000, level);
    std::vector<double> steps;
    for (const Money& step : maths->stakeSteps()) steps.push_back(step.value());
    EXPECT_EQ(steps, expected) << "level " << level;
  }
  EXPECT_EQ(makeMaths()->stake().value(), expected.front()) << "a first maths object starts on the first step";
}

TEST_F(MachineTablesTest, ResultNames) {
  const auto rows = tables().rowsByKey("result");
  const auto& names = SlotsMaths::resultsMap();
  EXPECT_EQ(names.size(), rows.size());
  for (const TableRow& row : rows) {
    // The key is used as an index, so it is bounded first. A negative key turns into a huge
    // unsigned number in the cast and fails here as well.
    ASSERT_LT(static_cast<std::size_t>(row.key()), names.size());
    EXPECT_EQ(names[static_cast<std::size_t>(row.key())], row.values.at(0)) << "index " << row.key();
  }
}

}  // namespace
}  // namespace vt
