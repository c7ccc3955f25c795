/*
 * Drives the board game, in which a random throw from nextSteps is followed by itemClicked for the
 * square landed on. The tests script the random source draw by draw, so a test must push as many
 * values as the engine will take. The throw decides whether the game is lost, and the landing
 * decides the prize and the win count; reportEndOfGame then raises the final result. Saved throws
 * can stand in for drawn ones through setForcedPicks, which Board makes reachable.
 */
#include "superpick/BoardGameMaths.h"
#include "superpick/PickFixture.h"

namespace vt::testing {
namespace {

class Board : public BoardGameMaths {
 public:
  using BoardGameMaths::BoardGameMaths;
  using BoardGameMaths::setForcedPicks;
};

using BoardGameMathsTest = PickTest;

// A throw of k on a six-sided draw.
double throwOf(int k) { return (k + 0.5) / 6; }

TEST_F(BoardGameMathsTest, StakeIsTheBonusElseAtMostOneDollar) {
  struct Case {
    double bonus, balance, stake;
  };
  for (const Case& c : {Case{500, 20, 500}, Case{0, 20000, 100}, Case{0, 100, 100}, Case{0, 60, 60}, Case{0, -5, 0}}) {
    EXPECT_EQ(Board(Money(c.balance), Money(c.bonus)).stake().value(), c.stake) << c.bonus << " " << c.balance;
  }
}

TEST_F(BoardGameMathsTest, TheLosingThrowNeverComesBeforeTheFirstPrize) {
  Board board(Money(20000), Money(100));
  PickRecorder seen;
  seen.listenTo(board);
  // The helper aims at the middle of a throw's sixth of the range, so 5 becomes 5.5 / 6, about
  // 0.917, which is clear of rounding at the edges. Four values are needed because the three
  // losing throws are drawn again before 2 is accepted.
  for (int k : {5, 5, 5, 2}) random->push(throwOf(k));
  EXPECT_EQ(board.nextSteps(), 2) << "three losing throws were drawn again";
  EXPECT_FALSE(board.gameOver());
  // This landing wins the first prize, and from here on a losing throw is no longer redrawn.
  EXPECT_EQ(board.itemClicked(1), 3);
  random->push(throwOf(5));
  EXPECT_EQ(board.nextSteps(), 5) << "after a prize it stands";
  EXPECT_TRUE(board.spinLost());
  EXPECT_TRUE(board.gameOver());
  // The save comes from the throw and not from the landing: the click on square 1 adds no entry.
  const std::vector<std::vector<std::string>> saves = {{"2", ""}, {"5", ""}};
  EXPECT_EQ(seen.saves, saves);
  EXPECT_EQ(random->remaining(), 0u);
}

TEST_F(BoardGameMathsTest, ForcedThrowsReplayUncheckedAndInOrder) {
  Board board(Money(20000), Money(100));
  board.setForcedPicks(std::vector<SavedPick>{{5}, {9}, {-2}, {1}});
  EXPECT_TRUE(logs.contains("Saved throw 9 is out of range and was dropped."));
  EXPECT_TRUE(board.autoStart());
  // A forced throw still uses up one random value, so a value must be queued for it even though
  // the result is 5 and not 3.
  random->push(throwOf(3));  // drawn and discarded
  EXPECT_EQ(board.nextSteps(), 5) << "a forced losing throw stands even before a prize";
  random->push(throwOf(3));
  EXPECT_EQ(board.nextSteps(), 1);
  EXPECT_FALSE(board.autoStart());
  EXPECT_FALSE(board.replayResults());
  random->push(throwOf(4));
  EXPECT_EQ(board.nextSteps(), 4);
}

TEST_F(BoardGameMathsTest, LandingsPayTheBestPrize) {
  struct Game {
    std::vector<std::int32_t> landings;
    std::int64_t multiplier;
    std::int32_t numWins;
    const char* result;
  };
  // By default the best prize counts and prizes are not added, so squares 1 and 7 pay 75 in either
  // order. A landing without a prize still counts as a click but not as a win.
  const Game games[] = {
      {{1, 7}, 75, 2, "TwoWins"},
      {{7, 1}, 75, 2, "TwoWins"},
      {{0, 5}, 0, 0, "NoWin"},
      {{2, 8, 9}, 150, 2, "TwoWins"},
      {{-1, 12}, 0, 0, "NoWin"},  // off the board: no prize
  };
  for (const Game& g : games) {
    Board board(Money(20000), Money(40));
    PickRecorder seen;
    seen.listenTo(board);
    for (std::int32_t square : g.landings) board.itemClicked(square);
    EXPECT_EQ(board.winTimes(), g.multiplier);
    EXPECT_EQ(board.numWins(), g.numWins);
    EXPECT_EQ(board.clicked(), static_cast<std::int32_t>(g.landings.size()));
    // Clearing here makes sure that the result line checked below was written by the report.
    logs.clear();
    board.reportEndOfGame();
    ASSERT_EQ(seen.finished.size(), 1u);
    EXPECT_EQ(seen.finished[0].results(), g.result);
    EXPECT_EQ(seen.finished[0].totalWin().value(), 40.0 * static_cast<double>(g.multiplier));
    EXPECT_FALSE(seen.finished[0].resultsTable().has_value());
    EXPECT_TRUE(logs.contains(std::string("The Board game bonus result was ") + g.result));
  }
}

TEST_F(BoardGameMathsTest, ALandingWithoutPrizeDoesNotPay) {
  Board board(Money(20000), Money(40));
  EXPECT_EQ(board.itemClicked(5), 0);
  EXPECT_EQ(board.numWins(), 0);
  EXPECT_EQ(board.clicked(), 1);
  EXPECT_TRUE(board.picksLeft());
  EXPECT_EQ(board.maxPicks(), 12);
}

TEST_F(BoardGameMathsTest, PickPathChoosesEitherBranch) {
  Board board(Money(20000), Money(40));
  // The two values lie at the low and high ends of the random range, so they reach both branches.
  random->push(0.0);
  random->push(0.999);
  EXPECT_EQ(board.pickPath(), 1);
  EXPECT_EQ(board.pickPath(), 2);
}

TEST_F(BoardGameMathsTest, PlayTypesOfVariants) {
  BoardRules untilLose;
  untilLose.playType = PickTypes::PickUntilLose;
  untilLose.winType = PickTypes::AddWins;
  Board board(Money(20000), Money(40), untilLose);
  // Squares 1 and 2 are worth 3 and 7, which add up to 10; the empty square 5 then ends the game
  // without changing the sum.
  board.itemClicked(1);
  board.itemClicked(2);
  EXPECT_FALSE(board.gameOver());
  board.itemClicked(5);
  EXPECT_TRUE(board.gameOver()) << "two wins exceed minWins, then a landing without prize";
  EXPECT_EQ(board.winTimes(), 10);

  BoardRules forX;
  forX.playType = PickTypes::PickForX;
  forX.winType = PickTypes::MultiplyWins;
  Board counted(Money(20000), Money(40), forX);
  EXPECT_EQ(counted.winTimes(), 1);
  // The product starts at 1, and squares 1 and 4 bring it to 1 x 3 x 2 = 6. The second landing
  // also uses up the picks and ends the game.
  counted.itemClicked(1);
  counted.itemClicked(4);
  EXPECT_TRUE(counted.gameOver());
  EXPECT_EQ(counted.winTimes(), 6);
}

}  // namespace
}  // namespace vt::testing
