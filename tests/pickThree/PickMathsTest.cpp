/*
 * Plays short pick games on PickMaths with a balance of 20000 and a bonus of 100, and compares the
 * outcome of each pick, the end of the game and the final result with worked values. Picks go in
 * through itemClicked, which answers whether the item won; gameOver then sends the finished event
 * that PickRecorder collects. Other tests cover refused picks, inconsistent tables, the scripted
 * shuffle and the choice of stake.
 */
#include "pickThree/PickMaths.h"
#include "platform/core/FatalError.h"
#include "superpick/PickFixture.h"
#include "superpick/PickResultRow.h"
#include "superpick/ScriptedShuffle.h"

namespace vt::testing {
namespace {

using PickMathsTest = PickTest;

PickThreeRules variant(const std::string& endType, bool playerMustWin = false) {
  PickThreeRules rules;
  rules.endType = endType;
  rules.playerMustWin = playerMustWin;
  return rules;
}

// Without a shuffle item 0 loses, item 1 wins x3, item 2 loses and item 3 wins x10.
TEST_F(PickMathsTest, ScriptedGames) {
  // Prizes 3 and 10 multiply to 30 here instead of adding to 13, so the stake of 100 pays 3000.
  PickThreeRules multiply;
  multiply.isMultiply = true;
  PickThreeRules freeSpins;
  freeSpins.bonusType = PickThreeRules::FREE_SPINS;
  // The second number of each pair is its free plays: items 1 and 3 give 5 + 8 = 13 plays, while
  // the coin win stays 0.
  freeSpins.baseResultsTable = {{0, 0}, {3, 5}, {0, 0}, {10, 8}, {20, 0}};
  PickThreeRules byCount;
  // The number of wins sets the multiplier: two wins give 3, although the prizes themselves would
  // add up to 13.
  byCount.isNumberWins = true;
  struct Game {
    const char* name;
    PickThreeRules rules;
    std::vector<std::int32_t> picks;
    std::vector<bool> won;
    std::int32_t multiplier;
    std::int32_t freePlays;
    const char* result;
    double win;
  };
  // The win is the stake of 100 times the multiplier, so 3 + 10 pays 1300. In the row that must
  // win first, losing on item 0 leaves the game open because nothing has been won yet.
  const Game games[] = {
      {"three picks, one win", {}, {0, 2, 1}, {false, false, true}, 3, 0, "OneWin", 300},
      {"three picks, two wins add", {}, {1, 3, 0}, {true, true, false}, 13, 0, "TwoWins", 1300},
      {"ends on the first win", variant(PickThreeRules::END_ON_WIN), {0, 3}, {false, true}, 10, 0, "OneWin", 1000},
      // A game without a winning pick pays the starting bonus.
      {"ends on the first loss", variant(PickThreeRules::END_ON_LOSE), {0}, {false}, 1, 0, "NoWin", 100},
      {"must win before a loss ends it", variant(PickThreeRules::END_ON_LOSE, true), {0, 1, 2}, {false, true, false}, 3,
       0, "OneWin", 300},
      {"prizes multiply", multiply, {1, 3, 0}, {true, true, false}, 30, 0, "TwoWins", 3000},
      {"free spins pay no coins", freeSpins, {1, 3, 0}, {true, true, false}, 13, 13, "TwoWins", 0},
      {"paid by count", byCount, {1, 3, 0}, {true, true, false}, 3, 0, "TwoWins", 300},
  };
  for (const Game& g : games) {
    SCOPED_TRACE(g.name);
    PickMaths maths(Money(20000), Money(100), g.rules);
    PickRecorder seen;
    seen.listenTo(maths);
    for (std::size_t i = 0; i < g.picks.size(); ++i) {
      // Checked before every pick, so a game that ends too early fails at the pick concerned.
      EXPECT_FALSE(maths.isGameOver());
      EXPECT_EQ(maths.itemClicked(g.picks[i]), g.won[i]) << "pick " << i;
    }
    EXPECT_TRUE(maths.isGameOver());
    EXPECT_EQ(maths.multiplier(), g.multiplier);
    EXPECT_EQ(maths.freePlays(), g.freePlays);
    // The picks end the play, but the result is reported on this call; exactly one finished event
    // may exist after it.
    maths.gameOver();
    ASSERT_EQ(seen.finished.size(), 1u);
    EXPECT_EQ(seen.finished[0].results(), g.result);
    EXPECT_EQ(seen.finished[0].totalWin().value(), g.win);
    // The pointer form of any_cast gives null for another type instead of throwing, and the
    // assertion stops the test before the pointer is used.
    const auto* table = std::any_cast<PickResultRow>(&seen.finished[0].resultsTable());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(*table, (PickResultRow{g.result, g.multiplier, g.freePlays}));
    EXPECT_TRUE(logs.contains(" PICK GAME win amount = "));
  }
}

TEST_F(PickMathsTest, RuleChecksFail) {
  struct Case {
    std::vector<std::int32_t> picks;  // the last one fails
    std::string message;
  };
  // The fourth pick fails because the third ended the game. Items 0 to 3 can be clicked; index 4
  // is already out of range, although the shuffle deals with five positions.
  const Case cases[] = {
      {{0, 2, 1, 3}, "Item clicked while game is over."},
      {{4}, "Item clicked that's out of range. Index 4"},
      {{-1}, "Item clicked that's out of range. Index -1"},
  };
  for (const Case& c : cases) {
    PickMaths maths(Money(20000), Money(100));
    for (std::size_t i = 0; i + 1 < c.picks.size(); ++i) maths.itemClicked(c.picks[i]);
    EXPECT_THROW(maths.itemClicked(c.picks.back()), FatalError) << c.message;
    EXPECT_TRUE(logs.contains(c.message)) << c.message;
  }

  // Item 3 passes the click's range check but lies beyond this two-entry win table, so a different
  // check has to stop it.
  PickThreeRules shortWins;
  shortWins.baseWinTable = {false, true};
  PickMaths maths(Money(20000), Money(100), shortWins);
  EXPECT_THROW(maths.itemClicked(3), FatalError);
  EXPECT_TRUE(logs.contains("Asked for an item that's out of range. Index3"));

  // Here the win table still covers item 3, a winner, and it is the prize lookup that fails.
  PickThreeRules shortPrizes;
  shortPrizes.baseResultsTable = {{0, 0}, {3, 0}};
  PickMaths prizes(Money(20000), Money(100), shortPrizes);
  EXPECT_THROW(prizes.itemClicked(3), FatalError);
  EXPECT_TRUE(logs.contains("Asked for item out of range of results.."));

  // The same tables are accepted without a shuffle; with one, the differing lengths are refused in
  // the constructor, before any pick.
  PickThreeRules mismatched = shortPrizes;
  mismatched.isRandom = true;
  EXPECT_THROW(PickMaths(Money(20000), Money(100), mismatched), FatalError);
  EXPECT_TRUE(logs.contains("Results and win arrays different lengths."));
}

TEST_F(PickMathsTest, ARepeatedPickIsOnlyLogged) {
  PickMaths maths(Money(20000), Money(100));
  EXPECT_TRUE(maths.itemClicked(1));
  // Item 1 is a winner, yet its second click answers false and adds neither a win nor a pick; the
  // game ends after the three different items 1, 0 and 2.
  EXPECT_FALSE(maths.itemClicked(1));
  EXPECT_TRUE(logs.contains("Pick maths told an item has been clicked twice."));
  EXPECT_EQ(maths.numWinningPicks(), 1);
  maths.itemClicked(0);
  EXPECT_FALSE(maths.isGameOver()) << "the repeat was not counted as a pick";
  maths.itemClicked(2);
  EXPECT_TRUE(maths.isGameOver());
}

TEST_F(PickMathsTest, AShuffleMovesPrizeAndWinTogether) {
  // Positions 0..4 take the old positions 3, 0, 4, 1, 2.
  scriptShuffle<std::size_t>(*random, {0, 1, 2, 3, 4}, {3, 0, 4, 1, 2});
  PickThreeRules rules;
  rules.isRandom = true;
  // The shuffle must be scripted before this point, as the order is already in force when isWin is
  // asked. Position 0 then holds old item 3 (x10) and position 2 old item 4 (x20), so picking both
  // gives 30.
  PickMaths maths(Money(20000), Money(100), rules);
  EXPECT_TRUE(maths.isWin(0));
  EXPECT_FALSE(maths.isWin(1));
  EXPECT_TRUE(maths.isWin(2));
  maths.itemClicked(2);
  EXPECT_EQ(maths.multiplier(), 20) << "old position 4 kept its x20";
  maths.itemClicked(0);
  EXPECT_EQ(maths.multiplier(), 30);
}

TEST_F(PickMathsTest, StakeIsTheBonusElseAtMostOneDollar) {
  // A bonus is used even above the balance. Without one the balance counts, held between 0 and
  // 100: 20000 gives 100, 60 stays 60 and -20 gives 0.
  for (auto [bonus, balance, stake] : {std::tuple{250.0, 10.0, 250.0}, {0.0, 20000.0, 100.0}, {0.0, 60.0, 60.0},
                                       {0.0, -20.0, 0.0}}) {
    EXPECT_EQ(PickMaths(Money(balance), Money(bonus)).stake().value(), stake) << bonus << " " << balance;
  }
}

}  // namespace
}  // namespace vt::testing
