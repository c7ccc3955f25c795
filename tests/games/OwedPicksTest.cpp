// Picks still owed, on the maths of the 'ZUV OVOD URO' bonus: the record follows every pick and
// holds the deal; a later run takes it back on the same deal with the picks made as forced picks
// (its screen makes them again, then the player makes the rest), and refuses a record this rule
// set cannot have written. The gamble, which the player may leave at any card, owes nothing beyond
// its cards.
#include <algorithm>
#include <map>

#include "app/maths/PlayRecords.h"
#include "games/SubAdvancedPick2Maths.h"
#include "games/SubAdvancedPick3Maths.h"
#include "superpick/PickFixture.h"
#include "superpick/ScriptedShuffle.h"

namespace vt::testing {
namespace {

const std::vector<std::int32_t> PRIZES = {3, 0, 7, 0, 2};

class OwedPicksTest : public PickTest {};

// The deal the record holds when the items hide 0, 7, 2, 3 and the hidden fifth value is 0.
Record dealt() { return {{"deal0", 0}, {"deal1", 7}, {"deal2", 2}, {"deal3", 3}, {"deal4", 0}}; }

Record with(Record record, const Record& more) {
  record.insert(more.begin(), more.end());
  return record;
}

TEST_F(OwedPicksTest, EveryPickJoinsTheRecordWithTheDealUntilTheLast) {
  scriptShuffle(*random, PRIZES, {0, 7, 2, 3});
  SubAdvancedPick2Maths maths(Money(20000), Money(90));
  int written = 0;
  maths.addEventListener(GameMaths::WIN_DECIDED, [&](Event&) { ++written; });
  EXPECT_EQ(asMap(maths.owedPlay()), with(dealt(), {{"stake", 90}, {"picks", 0}})) << "owed from the deal on";
  maths.itemClicked(0);
  EXPECT_EQ(written, 1) << "a pick of nothing changes no win, and is written all the same";
  maths.itemClicked(2);
  EXPECT_EQ(asMap(maths.owedPlay()), with(dealt(), {{"stake", 90}, {"picks", 2}, {"pick0.item", 0}, {"pick0.value", 0},
                                                    {"pick1.item", 2}, {"pick1.value", 2}}));
  maths.itemClicked(1);
  EXPECT_EQ(written, 3);
  EXPECT_TRUE(maths.owedPlay().empty()) << "the third pick ends the game";
}

TEST_F(OwedPicksTest, ATakenBackGameIsOnItsOwnDealWithThePicksToMakeAgain) {
  scriptShuffle(*random, PRIZES, {7, 3, 0, 2});  // the new game's own deal, which the record replaces
  SubAdvancedPick2Maths maths(Money(20000), Money::zero);
  const Record record = with(dealt(), {{"stake", 90}, {"picks", 2}, {"pick0.item", 1}, {"pick0.value", 7},
                                       {"pick1.item", 3}, {"pick1.value", 3}});
  ASSERT_TRUE(maths.resumeOwedPlay(fields(record)));
  EXPECT_EQ(maths.stake().value(), 90);
  for (std::int32_t item = 0; item < 4; ++item) EXPECT_EQ(maths.itemShown(item), dealt()["deal" + std::to_string(item)]);
  EXPECT_EQ(maths.getForcedPicks(), (std::vector<std::int32_t>{1, 3}));
  EXPECT_TRUE(maths.autoStart()) << "the screen starts by making them again";
  EXPECT_EQ(maths.clicked(), 0);
  EXPECT_EQ(asMap(maths.owedPlay()), record) << "a run that ends before they are made again keeps them";
  EXPECT_EQ(maths.itemClicked(1), 7);
  EXPECT_EQ(asMap(maths.owedPlay()), record);
  EXPECT_EQ(maths.itemClicked(3), 3);
  EXPECT_EQ(maths.owed().value(), 90 * 10);
  EXPECT_EQ(maths.itemClicked(2), 2) << "the player's own pick";
  EXPECT_TRUE(maths.gameOver());
  EXPECT_EQ(maths.finalWin().value(), 90 * 12);
}

// A record an earlier build wrote holds no deal: the picked items are dealt the values they showed.
TEST_F(OwedPicksTest, ARecordWithoutADealGivesThePickedItemsTheirValues) {
  scriptShuffle(*random, PRIZES, {7, 3, 0, 2});
  SubAdvancedPick2Maths maths(Money(20000), Money::zero);
  ASSERT_TRUE(maths.resumeOwedPlay(
      fields({{"stake", 90}, {"picks", 2}, {"pick0.item", 2}, {"pick0.value", 7}, {"pick1.item", 0}, {"pick1.value", 0}})));
  EXPECT_EQ(maths.itemShown(2), 7);
  EXPECT_EQ(maths.itemShown(0), 0);
  std::vector<std::int32_t> left = {maths.itemShown(1), maths.itemShown(3)};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::int32_t>{2, 3})) << "the others hold two of the values not shown";
  EXPECT_EQ(maths.getForcedPicks(), (std::vector<std::int32_t>{2, 0}));
}

TEST_F(OwedPicksTest, ARecordThisRuleSetCannotHaveWrittenIsRefused) {
  const Record ok = with(dealt(), {{"stake", 90}, {"picks", 1}, {"pick0.item", 1}, {"pick0.value", 7}});
  struct Case {
    const char* what;
    Record changes;
  };
  const Case cases[] = {
      {"no stake", {{"stake", std::nan("")}}},
      {"a stake below nothing", {{"stake", -90}}},
      {"every pick made", {{"picks", 3}}},
      {"a pick not written", {{"picks", 2}}},
      {"an item off the screen", {{"pick0.item", 4}}},
      {"a value its item does not hide", {{"pick0.value", 3}}},
      {"a deal of other values", {{"deal4", 5}}},
      {"a deal with a value twice too often", {{"deal0", 7}}},
  };
  for (const Case& c : cases) {
    scriptShuffle(*random, PRIZES, {7, 3, 0, 2});
    SubAdvancedPick2Maths maths(Money(20000), Money(90));
    Record record = ok;
    for (const auto& [field, value] : c.changes) record[field] = value;
    EXPECT_NE(maths.refusedOwedPlay(fields(record)), "") << c.what;
    EXPECT_FALSE(maths.resumeOwedPlay(fields(record))) << c.what;
    EXPECT_FALSE(maths.autoStart()) << c.what;
  }
  // Without a deal, two picks of one value only the list's two zeros allow.
  scriptShuffle(*random, PRIZES, {7, 3, 0, 2});
  SubAdvancedPick2Maths maths(Money(20000), Money(90));
  EXPECT_NE(maths.refusedOwedPlay(fields({{"stake", 90}, {"picks", 2}, {"pick0.item", 1}, {"pick0.value", 7},
                                          {"pick1.item", 3}, {"pick1.value", 7}})),
            "");
  EXPECT_EQ(maths.refusedOwedPlay(fields({{"stake", 90}, {"picks", 2}, {"pick0.item", 1}, {"pick0.value", 0},
                                          {"pick1.item", 3}, {"pick1.value", 0}})),
            "");
  EXPECT_EQ(maths.largestWin(Money(90)).value(), 90 * (7 + 3 + 2)) << "the three best values";
}

TEST_F(OwedPicksTest, TheGambleOwesNoCards) {
  scriptShuffle(*random, std::vector<std::int32_t>{-1, 2, -1, 2, -1, 2, -1, 2, -1, 2}, {2});
  SubAdvancedPick3Maths gamble(Money(20000), Money(250));
  EXPECT_TRUE(gamble.owedPlay().empty());
  EXPECT_FALSE(gamble.resumeOwedPlay(fields({{"stake", 250}, {"picks", 0}})));
  EXPECT_EQ(gamble.largestWin(Money(250)).value(), 250 * (16 - 1)) << "four doublings, less the stake";
}

}  // namespace
}  // namespace vt::testing
