// Picks still owed, on the maths of the 'ZUV OVOD URO' bonus: the record follows every pick; a
// later run makes the recorded picks again on a new deal and plays the rest out. The gamble,
// which the player may leave at any card, owes nothing beyond its cards.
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

TEST_F(OwedPicksTest, EveryPickJoinsTheRecordUntilTheLast) {
  scriptShuffle(*random, PRIZES, {0, 7, 2, 3});
  SubAdvancedPick2Maths maths(Money(20000), Money(90));
  int written = 0;
  maths.addEventListener(GameMaths::WIN_DECIDED, [&](Event&) { ++written; });
  EXPECT_EQ(asMap(maths.owedPlay()), (Record{{"stake", 90}, {"picks", 0}}));
  maths.itemClicked(0);
  EXPECT_EQ(written, 1) << "a pick of nothing changes no win, and is written all the same";
  maths.itemClicked(2);
  EXPECT_EQ(asMap(maths.owedPlay()),
            (Record{{"stake", 90}, {"picks", 2}, {"pick0.item", 0}, {"pick0.value", 0}, {"pick1.item", 2}, {"pick1.value", 2}}));
  maths.itemClicked(1);
  EXPECT_EQ(written, 3);
  EXPECT_TRUE(maths.owedPlay().empty()) << "the third pick ends the game";
}

TEST_F(OwedPicksTest, TheRecordedPicksAreMadeAgainOnANewDealAndTheRestIsPlayedOut) {
  scriptShuffle(*random, PRIZES, {7, 3, 0, 2});  // a new deal, unlike the one the picks were made on
  SubAdvancedPick2Maths maths(Money(20000), Money::zero);
  ASSERT_TRUE(maths.resumeOwedPlay(fields(
      {{"stake", 90}, {"picks", 2}, {"pick0.item", 2}, {"pick0.value", 7}, {"pick1.item", 0}, {"pick1.value", 0}})));
  EXPECT_EQ(maths.stake().value(), 90);
  EXPECT_EQ(maths.clicked(), 2);
  EXPECT_EQ(maths.itemShown(2), 7);
  EXPECT_EQ(maths.itemShown(0), 0);
  EXPECT_EQ(maths.owed().value(), 630);
  // The items left hold two of the values not shown: 3, 0 and 2.
  std::vector<std::int32_t> left = {maths.itemShown(1), maths.itemShown(3)};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::int32_t>{2, 3}));

  random->pushIndex(1, 2);  // of the items left, 1 and 3, the second
  const auto part = maths.playOwedPart();
  ASSERT_TRUE(part);
  EXPECT_EQ(part->win.value(), 90 * 2) << "the win the last pick adds";
  EXPECT_EQ(maths.finalWin().value(), 90 * 9);
  EXPECT_EQ(part->result, "TwoWins");
  EXPECT_TRUE(maths.gameOver());
  EXPECT_FALSE(maths.playOwedPart());
  EXPECT_EQ(random->remaining(), 0u);
}

TEST_F(OwedPicksTest, APickThatCannotHaveBeenMadeIsDrawnAgain) {
  struct Case {
    const char* name;
    Record picks;
    std::int32_t kept;
  };
  const Case cases[] = {
      {"a value no item could still show", {{"picks", 2}, {"pick0.item", 1}, {"pick0.value", 7}, {"pick1.item", 3}, {"pick1.value", 7}}, 1},
      {"an item picked twice", {{"picks", 2}, {"pick0.item", 1}, {"pick0.value", 3}, {"pick1.item", 1}, {"pick1.value", 0}}, 1},
      {"an item off the table", {{"picks", 1}, {"pick0.item", 4}, {"pick0.value", 0}}, 0},
      {"a pick not written", {{"picks", 1}}, 0},
  };
  for (const Case& c : cases) {
    scriptShuffle(*random, PRIZES, {7, 3, 0, 2});
    SubAdvancedPick2Maths maths(Money(20000), Money::zero);
    Record record = c.picks;
    record["stake"] = 90;
    EXPECT_TRUE(maths.resumeOwedPlay(fields(record))) << c.name;
    EXPECT_EQ(maths.clicked(), c.kept) << c.name;
    for (std::int32_t n = c.kept; n < maths.maxPicks(); ++n) random->pushIndex(0, 1 + static_cast<std::size_t>(3 - n));
    ASSERT_TRUE(maths.playOwedPart()) << c.name;
    EXPECT_TRUE(maths.gameOver()) << c.name;
    EXPECT_EQ(random->remaining(), 0u) << c.name;
  }
  EXPECT_TRUE(logs.contains("cannot have been made"));
}

TEST_F(OwedPicksTest, ARecordThatCannotBeRightOrAGameThatOwesNoPicksTakesNothingBack) {
  for (const Record& damaged : {Record{{"stake", -90}, {"picks", 0}}, Record{{"picks", 0}}, Record{{"stake", 90}, {"picks", 5}}}) {
    scriptShuffle(*random, PRIZES, {7, 3, 0, 2});
    SubAdvancedPick2Maths maths(Money(20000), Money(90));
    EXPECT_FALSE(maths.resumeOwedPlay(fields(damaged)));
    EXPECT_EQ(maths.clicked(), 0);
  }
  // The gamble: the player collects whenever they like, so no card is owed.
  scriptShuffle(*random, std::vector<std::int32_t>{-1, 2, -1, 2, -1, 2, -1, 2, -1, 2}, {2});
  SubAdvancedPick3Maths gamble(Money(20000), Money(250));
  EXPECT_TRUE(gamble.owedPlay().empty());
  EXPECT_FALSE(gamble.resumeOwedPlay(fields({{"stake", 250}, {"picks", 0}})));
  EXPECT_FALSE(gamble.playOwedPart());
}

}  // namespace
}  // namespace vt::testing
