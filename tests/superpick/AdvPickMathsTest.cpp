/*
 * Plays the pick engine through whole games on small rule records and checks the running factor,
 * the moment the game ends, the prize paid and the events raised. A test builds a RuleSet, clicks
 * items by index, may collect with tryForceGameEnd, and closes with reportEndOfGame, while a
 * PickRecorder attached before the first pick gathers the saves and the final report. The PickTest
 * fixture supplies the scripted random source and the captured log that several checks read.
 * Prizes are written as multiples of the stake, which RuleSet sets to 1000 unless told otherwise.
 */
#include <limits>

#include "superpick/AdvPickMaths.h"
#include "superpick/PickFixture.h"
#include "superpick/ScriptedShuffle.h"

namespace vt::testing {
namespace {

// An engine on a rule record of the test's own, with the saved-game entry open.
class RuleSet : public AdvPickMaths {
 public:
  // The stake goes in as the bonus amount, which the engine takes as it is; without a bonus the
  // stake would be capped at 100. The setter is re-exported below so that tests can feed saved
  // picks directly.
  RuleSet(AdvPickRules rules, double stake = 1000) : AdvPickMaths(Money(20000), Money(stake), std::move(rules)) {}
  using AdvPickMaths::setForcedPicks;
};

// The defaults suit a board of four items with three picks. Under PickForX internalMaxPicks sets
// the length of the game, and under PickUntilLose minWins is the number of wins that must be
// exceeded before a 0 ends it, which is why many tests pass 0 for it.
AdvPickRules rules(const std::string& winType, const std::string& playType, std::vector<std::int32_t> list,
                   std::int32_t minWins = 1, std::int32_t numItems = 4, std::int32_t internalMaxPicks = 3) {
  AdvPickRules r;
  r.winType = winType;
  r.playType = playType;
  r.winList = std::move(list);
  r.minWins = minWins;
  r.numItems = numItems;
  r.internalMaxPicks = internalMaxPicks;
  return r;
}

using AdvPickMathsTest = PickTest;

// The cap is 100 in money units: a balance of 5000 stakes 100, while 40 stakes all of its 40. A
// bonus wins over the balance even when it is larger, as with 250 against 10.
TEST_F(AdvPickMathsTest, StakeIsTheBonusElseAtMostOneDollarOfTheBalance) {
  struct Case {
    double bonus, balance, stake;
  };
  const Case cases[] = {
      {0, 5000, 100}, {0, 100, 100}, {0, 40, 40}, {250, 20000, 250}, {250, 10, 250},
      // A balance at or below nothing stakes nothing: a negative stake would make every prize a loss.
      {0, 0, 0},      {0, -500, 0},
  };
  for (const Case& c : cases) {
    AdvPickMaths maths(Money(c.balance), Money(c.bonus));
    EXPECT_EQ(maths.stake().value(), c.stake) << "bonus " << c.bonus << " balance " << c.balance;
    EXPECT_EQ(maths.balance().value(), c.balance) << "the engine never changes the balance";
  }
}

TEST_F(AdvPickMathsTest, ScriptedGamesFoldPicksByWinTypeAndEndByPlayType) {
  const std::string unknownPlay = "PickForever";
  struct Game {
    const char* name;
    AdvPickRules rules;
    std::vector<std::int32_t> picks;
    std::vector<bool> overAfter;  // gameOver after each pick
    bool collect;
    std::int64_t factor;
    std::int32_t numWins;
    const char* result;
    double win;  // in stakes
  };
  // The factor and the prize differ for MultiplyOrLose, where the stake is taken off: 2 x 2 gives
  // factor 4 but a win of 3 stakes, and 2 x -1 gives -2 but a loss of just one stake. MultiplyWins
  // pays the whole product, so 2 x 3 pays 6. AddWins sums 3 + 0 + 7 to 10 with two wins, since the
  // 0 is not counted as one. A collect before any pick brings the factor to 0 for both multiplying
  // types.
  const Game games[] = {
      {"add, three picks", rules("AddWins", "PickForX", {3, 0, 7, 5}), {0, 1, 2}, {false, false, true}, false, 10, 2,
       "TwoWins", 10},
      {"double twice, collect", rules("MultiplyOrLose", "PickUntilLose", {2, 2, -1, 2}), {0, 1}, {false, false}, true,
       4, 2, "TwoWins", 3},
      {"double, then lose", rules("MultiplyOrLose", "PickUntilLose", {2, -1, 2, 2}), {0, 1}, {false, true}, false, -2,
       0, "NoWin", -1},
      {"collect at once", rules("MultiplyOrLose", "PickUntilLose", {2, 2, 2, 2}), {}, {}, true, 0, 0, "NoWin", 0},
      {"four doublings wait for the collect", rules("MultiplyOrLose", "PickUntilLose", {2, 2, 2, 2}, 0), {0, 1, 2, 3},
       {false, false, false, false}, true, 16, 4, "FourWins", 15},
      {"multiply, collect at once pays nothing", rules("MultiplyWins", "PickUntilLose", {2, 3, 2, 2}), {}, {}, true, 0,
       0, "NoWin", 0},
      {"multiply is gross", rules("MultiplyWins", "PickUntilLose", {2, 3, 2, 2}), {0, 1}, {false, false}, true, 6, 2,
       "TwoWins", 6},
      {"max keeps the best", rules("MaxWin", "PickForX", {3, 7, 2, 0}), {0, 1, 2}, {false, false, true}, false, 7, 3,
       "ThreeWins", 7},
      {"until the first win", rules("AddWins", "PickUntilWin", {0, 0, 5, 1}), {0, 1, 2}, {false, false, true}, false, 5,
       1, "OneWin", 5},
      {"until lose, nothing won yet", rules("AddWins", "PickUntilLose", {0, 4, 0, 1}, 0), {0, 1, 2},
       {false, false, true}, false, 4, 1, "OneWin", 4},
      {"other play types end only by collect", rules("AddWins", unknownPlay, {0, 0, 0, 0}, 0), {0, 1, 2, 3},
       {false, false, false, false}, true, 0, 0, "NoWin", 0},
      {"items off the table are worth 0", rules("AddWins", "PickForX", {5}, 0, 4, 2), {-1, 7}, {false, true}, false, 0,
       0, "NoWin", 0},
  };
  for (const Game& g : games) {
    SCOPED_TRACE(g.name);
    RuleSet maths(g.rules);
    PickRecorder seen;
    seen.listenTo(maths);
    for (std::size_t i = 0; i < g.picks.size(); ++i) {
      const std::int32_t item = g.picks[i];
      // An index outside winList is expected to give 0 but still uses up a pick, so the last game
      // ends after picks -1 and 7 with a limit of two.
      const bool onTable = item >= 0 && item < static_cast<std::int32_t>(g.rules.winList.size());
      EXPECT_EQ(maths.itemClicked(item), onTable ? g.rules.winList[static_cast<std::size_t>(item)] : 0);
      EXPECT_EQ(maths.gameOver(), g.overAfter[i]) << "after pick " << i;
    }
    if (g.collect) {
      // Collecting must both report success and end the game; games without a collect reach their
      // end, if they have one, through the picks alone.
      EXPECT_TRUE(maths.tryForceGameEnd());
      EXPECT_TRUE(maths.gameOver());
    }
    EXPECT_EQ(maths.winTimes(), g.factor);
    EXPECT_EQ(maths.numWins(), g.numWins);
    EXPECT_EQ(maths.clicked(), static_cast<std::int32_t>(g.picks.size()));
    EXPECT_EQ(maths.finalWin().value(), g.win * 1000);
    maths.reportEndOfGame();
    // This has to be an ASSERT, because the lines after it read finished[0] and would go out of
    // bounds if no report had come.
    ASSERT_EQ(seen.finished.size(), 1u);
    EXPECT_EQ(seen.finished[0].results(), g.result);
    EXPECT_EQ(seen.finished[0].totalWin().value(), g.win * 1000);
    EXPECT_EQ(seen.finished[0].bonusWin().value(), g.win * 1000);
    EXPECT_FALSE(seen.finished[0].resultsTable().has_value()) << "only free-play wins hand back a row";
    EXPECT_EQ(seen.saves.size(), g.picks.size()) << "one save per pick";
  }
}

TEST_F(AdvPickMathsTest, PicksAfterTheEndAreRefused) {
  // A lost gamble: a second loss must not multiply the factor back above zero.
  RuleSet gamble(rules("MultiplyOrLose", "PickUntilLose", {2, -1, -1, 2}, 0));
  PickRecorder seen;
  seen.listenTo(gamble);
  gamble.itemClicked(0);
  gamble.itemClicked(1);
  ASSERT_TRUE(gamble.gameOver());
  // The third item is worth -1, and counting it would turn 2 x -1 into 2 x -1 x -1 = 2, a win
  // after the game was lost. A refused pick returns 0 and leaves the factor, the pick count and
  // the number of saves as they were.
  EXPECT_EQ(gamble.itemClicked(2), 0);
  EXPECT_EQ(gamble.winTimes(), -2);
  EXPECT_EQ(gamble.clicked(), 2);
  EXPECT_EQ(gamble.finalWin().value(), -1000);
  EXPECT_EQ(seen.saves.size(), 2u);
  EXPECT_TRUE(logs.contains("refused"));

  RuleSet threePicks(rules("AddWins", "PickForX", {3, 0, 7, 2}, 0));
  // The limit of three is reached at 3 + 0 + 7 = 10, so the last item, worth 2, must not raise the
  // sum to 12.
  for (std::int32_t item : {0, 1, 2, 3}) threePicks.itemClicked(item);
  EXPECT_EQ(threePicks.winTimes(), 10) << "the fourth pick counts nothing";
  EXPECT_EQ(threePicks.clicked(), 3);
}

TEST_F(AdvPickMathsTest, LastResultWasWinMeansAnyValueButZero) {
  // The minimum of 5 wins keeps the 0 on the second pick from ending the game; otherwise the third
  // pick could be refused and the last check would fail.
  RuleSet maths(rules("AddWins", "PickUntilLose", {-1, 0, 4, 0}, 5));
  EXPECT_FALSE(maths.lastResultWasWin());
  maths.itemClicked(0);
  EXPECT_TRUE(maths.lastResultWasWin()) << "a value of -1 is not 0";
  maths.itemClicked(1);
  EXPECT_FALSE(maths.lastResultWasWin());
  maths.itemClicked(2);
  EXPECT_TRUE(maths.lastResultWasWin());
}

TEST_F(AdvPickMathsTest, DualPickPairsAQuantityWithAMultiplier) {
  // Items 0 and 1 hold the quantities 3 and 5, and items from index 2 on hold the multipliers 2
  // and 4. Picks alternate between the two kinds, and a pair counts as a single pick.
  AdvPickRules dual = rules("AddWins", "PickForX", {3, 5, 2, 4}, 0, 4, 2);
  dual.dualPickEnabled = true;
  dual.indexOf1stMultiplierType = 2;
  RuleSet maths(dual);
  PickRecorder seen;
  seen.listenTo(maths);
  EXPECT_FALSE(maths.isMultiplierType(1));
  EXPECT_TRUE(maths.isMultiplierType(2));
  EXPECT_TRUE(maths.pickingQuantity());

  EXPECT_EQ(maths.itemClicked(0), 3);
  EXPECT_EQ(maths.winTimes(), 0) << "a quantity alone changes nothing";
  EXPECT_EQ(maths.clicked(), 0);
  EXPECT_FALSE(maths.pickingQuantity());
  EXPECT_EQ(seen.saves.size(), 1u);
  EXPECT_FALSE(maths.tryForceGameEnd()) << "a collect with the multiplier still due is refused";
  EXPECT_FALSE(maths.gameOver());

  // The waiting quantity 3 meets the multiplier 4, so 3 x 4 = 12 is added to the sum and the pick
  // count goes up for the first time.
  EXPECT_EQ(maths.itemClicked(3), 4);
  EXPECT_EQ(maths.winTimes(), 12);
  EXPECT_EQ(maths.clicked(), 1);
  EXPECT_EQ(maths.itemClicked(1), 5);  // the next quantity
  EXPECT_FALSE(maths.pickingQuantity());
  maths.reportEndOfGame();
  EXPECT_TRUE(maths.pickingQuantity()) << "the report starts the next game on a quantity";
  // Saves are raised for single clicks and not for pairs: two for the finished pair and one for
  // the quantity left over.
  EXPECT_EQ(seen.saves.size(), 3u);
}

TEST_F(AdvPickMathsTest, DualPickShufflesEachPartByItself) {
  AdvPickRules dual = rules("AddWins", "PickForX", {1, 2, 3, 10, 20, 30}, 0, 6, 3);
  dual.dualPickEnabled = true;
  dual.indexOf1stMultiplierType = 3;
  dual.randomPicks = true;
  // The draws are queued before the engine is built so that they are ready when it shuffles,
  // quantities first and multipliers second. To turn {1, 2, 3} into {3, 1, 2} the script pushes
  // index 1 of 3, giving {1, 3, 2}, and then index 0 of 2.
  scriptShuffle<std::int32_t>(*random, {1, 2, 3}, {3, 1, 2});
  scriptShuffle<std::int32_t>(*random, {10, 20, 30}, {20, 30, 10});
  RuleSet maths(dual);
  const std::vector<std::int32_t> dealt = {3, 1, 2, 20, 30, 10};
  for (std::int32_t i = 0; i < 6; ++i) EXPECT_EQ(maths.itemShown(i), dealt[static_cast<std::size_t>(i)]);
  // Nothing left over shows that the two parts took exactly the four scripted draws; one shuffle
  // across all six items would need five.
  EXPECT_EQ(random->remaining(), 0u);
}

TEST_F(AdvPickMathsTest, SavesEveryPickAndNothingElse) {
  RuleSet maths(rules("AddWins", "PickForX", {3, 0, 7, 2}, 0));
  PickRecorder seen;
  seen.listenTo(maths);
  EXPECT_EQ(maths.itemShown(2), 7);
  EXPECT_TRUE(seen.saves.empty()) << "revealing raises nothing";
  maths.itemClicked(2);
  maths.itemClicked(1);
  // A save holds the item's index and then its value, in the order of the clicks, and a pick worth
  // 0 is saved like the others.
  const std::vector<std::vector<std::string>> expected = {{"2", "7"}, {"1", "0"}};
  EXPECT_EQ(seen.saves, expected);
  EXPECT_EQ(seen.saveActions, (std::vector<std::string>{"BonusAction", "BonusAction"}));
}

TEST_F(AdvPickMathsTest, WarnsWhenEmptySlotsOutnumberThePicks) {
  struct Case {
    std::vector<std::int32_t> list;
    std::string playType;
    bool warned;
  };
  // The number of zeros is compared with the picks a game can take, three for PickForX and
  // numItems, here four, for PickUntilLose. The warning needs strictly more zeros than that, so
  // four zeros against four picks stay quiet and five do not.
  const Case cases[] = {
      {{3, 0, 7, 0, 2}, "PickForX", false},     // two empty slots, three picks
      {{0, 0, 7, 5, 0, 0}, "PickForX", true},   // the entries past the four items count too
      {{0, 0, 0, 0, 5}, "PickUntilLose", false}, // four empty slots, four picks (numItems)
      {{0, 0, 0, 0, 0}, "PickUntilLose", true},
  };
  for (const Case& c : cases) {
    // The capture keeps lines from earlier cases, so without this a warning from one case would
    // satisfy or break the check of the next.
    logs.clear();
    RuleSet maths(rules("AddWins", c.playType, c.list, 0));
    EXPECT_EQ(logs.contains(AdvPickMaths::EMPTY_SLOTS_WARNING), c.warned) << c.list.size() << " " << c.playType;
  }
}

TEST_F(AdvPickMathsTest, ReportFinishesItsOwnWorkBeforeTheApplicationHearsIt) {
  RuleSet maths(rules("AddWins", "PickForX", {3, 0, 7, 2}, 0), 90);
  for (std::int32_t item : {0, 1, 2}) maths.itemClicked(item);
  bool loggedFirst = false;
  // The log is read inside the listener because after reportEndOfGame returns the line would be
  // there whichever came first. The amount is (3 + 0 + 7) x 90 = 900.
  maths.addEventListener(GameFinishedEvent::GAME_FINISHED, [&](Event&) {
    loggedFirst = logs.contains("The Advanced Pick game bonus result was TwoWins with a win of 900");
  });
  maths.reportEndOfGame();
  EXPECT_TRUE(loggedFirst);
}

TEST_F(AdvPickMathsTest, FreePlayWinsHandTheResultsRowBack) {
  RuleSet maths(rules("FreePlayWins", "PickForX", {4, 0, 9, 1}, 0));
  PickRecorder seen;
  seen.listenTo(maths);
  for (std::int32_t item : {0, 1, 2}) maths.itemClicked(item);
  // Under this win type the values 4 and 9 do not add to the factor. They count as two wins, and
  // that count selects the TwoWins row with its multiplier 2 and one free play.
  EXPECT_EQ(maths.winTimes(), 0);
  EXPECT_EQ(maths.currentMultiplier(), 2);
  EXPECT_EQ(maths.currentFreeplays(), 1);
  maths.reportEndOfGame();
  ASSERT_EQ(seen.finished.size(), 1u);
  // The pointer form of any_cast gives null on an empty or differently typed value, so a wrong
  // payload fails the next check instead of throwing.
  const auto* row = std::any_cast<PickResultRow>(&seen.finished[0].resultsTable());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(*row, (PickResultRow{"TwoWins", 2, 1}));
  EXPECT_EQ(seen.finished[0].totalWin().value(), 0);
  EXPECT_TRUE(logs.contains("Advanced Pick game awarded free plays = 1 at win Multiplier = 2"));
}

TEST_F(AdvPickMathsTest, BigFactorsSaturateInsteadOfWrappingIntoALoss) {
  RuleSet multiply(rules("MultiplyOrLose", "PickUntilLose", {1000000, 1000000, 1000000, 1000000}, 0));
  // Three picks reach 10^18, which still fits in 64 bits; the fourth would make 10^24, far past
  // the limit of about 9.2 x 10^18, so the factor must stop at the maximum and stay positive.
  for (std::int32_t item : {0, 1, 2, 3}) multiply.itemClicked(item);
  EXPECT_EQ(multiply.winTimes(), std::numeric_limits<std::int64_t>::max());
  EXPECT_GT(multiply.finalWin().value(), 0);
  EXPECT_FALSE(multiply.gameOver());
}

TEST_F(AdvPickMathsTest, ForcedPicksKeepOnlyItemsOnTheBoard) {
  RuleSet maths(rules("AddWins", "PickForX", {3, 0, 7, 2}, 0));
  EXPECT_FALSE(maths.autoStart());
  // With four items the valid indexes are 0 to 3, so 7, -1 and 4 are dropped while 1 and 3 keep
  // their order. A missing list leaves the stored picks alone, whereas an empty list clears them
  // and with them autoStart.
  maths.setForcedPicks(std::vector<SavedPick>{{1}, {7}, {-1}, {3}, {4}});
  EXPECT_EQ(maths.getForcedPicks(), (std::vector<std::int32_t>{1, 3}));
  EXPECT_TRUE(maths.autoStart());
  EXPECT_TRUE(logs.contains("Saved pick 7 is out of range and was dropped."));
  maths.setForcedPicks(std::nullopt);
  EXPECT_EQ(maths.getForcedPicks(), (std::vector<std::int32_t>{1, 3})) << "no list changes nothing";
  maths.setForcedPicks(std::vector<SavedPick>{});
  EXPECT_FALSE(maths.autoStart());
}

TEST_F(AdvPickMathsTest, EngineDefaultsDealAFixedBoard) {
  AdvPickMaths maths(Money(20000), Money::zero);
  EXPECT_EQ(maths.numItems(), 7);
  EXPECT_EQ(maths.winType(), "MultiplyOrLose");
  EXPECT_EQ(maths.playType(), "PickUntilLose");
  EXPECT_EQ(maths.maxPicks(), 7);
  // A multiplying game starts from 1, since starting from 0 would hold every product at 0.
  EXPECT_EQ(maths.winTimes(), 1);
  EXPECT_EQ(maths.stake().value(), 100);
  EXPECT_FALSE(maths.dualPickEnabled());
  // The board has twelve entries although numItems is 7; itemShown answers for all twelve and
  // gives 0 for the first index past them.
  const std::vector<std::int32_t> board = {-1, 1, 7, 10, 2, 1, 5, 75, 1, 150, 1, 250};
  for (std::size_t i = 0; i < board.size(); ++i) EXPECT_EQ(maths.itemShown(static_cast<std::int32_t>(i)), board[i]);
  EXPECT_EQ(maths.itemShown(12), 0);
  const PickResultsTable& table = maths.resultsMap();
  ASSERT_EQ(table.size(), 31u);
  EXPECT_EQ(table[0], (PickResultRow{"NoWin", 1, 0}));
  EXPECT_EQ(table[3], (PickResultRow{"ThreeWins", 2, 10}));
  EXPECT_EQ(table[23], (PickResultRow{"TwentyThreeWins", 2, 10}));
  EXPECT_EQ(table[30], (PickResultRow{"ThirtyWins", 1, 0}));
  EXPECT_FALSE(logs.contains(AdvPickMaths::EMPTY_SLOTS_WARNING));
}

}  // namespace
}  // namespace vt::testing
