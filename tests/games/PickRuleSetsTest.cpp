#include <map>

#include "games/SubAdvancedPick2Maths.h"
#include "games/SubAdvancedPick3Maths.h"
#include "superpick/PickFixture.h"
#include "superpick/ScriptedShuffle.h"

namespace vt::testing {
namespace {

const std::vector<std::int32_t> PRIZES = {3, 0, 7, 0, 2};
const std::vector<std::int32_t> CARDS = {-1, 2, -1, 2, -1, 2, -1, 2, -1, 2};

using PickRuleSetsTest = PickTest;

TEST_F(PickRuleSetsTest, ZuvPaysTheTotalBetTimesTheSumOfThreePicks) {
  struct Game {
    std::vector<std::int32_t> dealt;  // the four prizes, in item order
    std::vector<std::int32_t> picks;
    std::int64_t sum;
    const char* result;
    double win;
  };
  const Game games[] = {
      {{0, 7, 0, 3}, {0, 1, 2}, 7, "OneWin", 630},
      {{3, 7, 2, 0}, {0, 1, 2}, 12, "ThreeWins", 1080},
      {{0, 0, 2, 7}, {0, 1, 2}, 2, "OneWin", 180},
      {{7, 0, 3, 2}, {3, 1, 0}, 9, "TwoWins", 810},
  };
  // One source for all the games: each game shuffles anew.
  for (const Game& g : games) scriptShuffle(*random, PRIZES, g.dealt);
  for (const Game& g : games) {
    SubAdvancedPick2Maths maths(Money(20000), Money(90));
    PickRecorder seen;
    seen.listenTo(maths);
    EXPECT_EQ(maths.stake().value(), 90);
    EXPECT_EQ(maths.maxPicks(), 3);
    for (std::int32_t item = 0; item < 4; ++item)
      EXPECT_EQ(maths.itemShown(item), g.dealt[static_cast<std::size_t>(item)]);
    for (std::int32_t item : g.picks) {
      EXPECT_FALSE(maths.gameOver());
      maths.itemClicked(item);
    }
    EXPECT_TRUE(maths.gameOver());
    EXPECT_EQ(maths.winTimes(), g.sum);
    maths.reportEndOfGame();
    ASSERT_EQ(seen.finished.size(), 1u);
    EXPECT_EQ(seen.finished[0].results(), g.result);
    EXPECT_EQ(seen.finished[0].totalWin().value(), g.win);
    EXPECT_FALSE(seen.finished[0].resultsTable().has_value());
  }
  EXPECT_EQ(random->remaining(), 0u);
  EXPECT_FALSE(logs.contains(AdvPickMaths::EMPTY_SLOTS_WARNING));
}

TEST_F(PickRuleSetsTest, ZuvOverEveryDealAndEveryChoiceAlwaysWins) {
  // Every shuffle of the five prizes (5! draw sequences), and every item left unpicked.
  std::map<std::string, int> results;
  std::int64_t total = 0;
  int games = 0;
  for (int j4 = 0; j4 < 5; ++j4)
    for (int j3 = 0; j3 < 4; ++j3)
      for (int j2 = 0; j2 < 3; ++j2)
        for (int j1 = 0; j1 < 2; ++j1)
          for (int unpicked = 0; unpicked < 4; ++unpicked) {
            random->pushIndex(static_cast<std::size_t>(j4), 5);
            random->pushIndex(static_cast<std::size_t>(j3), 4);
            random->pushIndex(static_cast<std::size_t>(j2), 3);
            random->pushIndex(static_cast<std::size_t>(j1), 2);
            SubAdvancedPick2Maths maths(Money(20000), Money(1));
            for (std::int32_t item = 0; item < 4; ++item)
              if (item != unpicked) maths.itemClicked(item);
            ASSERT_TRUE(maths.gameOver());
            EXPECT_GE(maths.winTimes(), 2);
            EXPECT_LE(maths.winTimes(), 12);
            ++results[PickResults::row(maths.resultsMap(), maths.numWins()).result];
            total += maths.winTimes();
            ++games;
          }
  ASSERT_EQ(games, 480);
  EXPECT_EQ(results.count("NoWin"), 0u);
  EXPECT_EQ(results["OneWin"], 144);    // 3/10
  EXPECT_EQ(results["TwoWins"], 288);   // 6/10
  EXPECT_EQ(results["ThreeWins"], 48);  // 1/10
  EXPECT_EQ(total * 5, 36 * 480) << "the bonus returns 7.2 times the total bet on average";
}

TEST_F(PickRuleSetsTest, GambleDoublesUntilALossOrACollect) {
  struct Game {
    const char* name;
    std::vector<std::int32_t> dealt;  // the four cards
    std::vector<std::int32_t> picks;
    bool collect;
    const char* result;
    double win;  // the net change of the balance
  };
  const Game games[] = {
      {"two doublings, collect", {2, 2, -1, -1}, {0, 1}, true, "TwoWins", 15000},
      {"a doubling, then a loss", {2, -1, 2, 2}, {0, 1}, false, "NoWin", -5000},
      {"collect before any card", {2, 2, 2, 2}, {}, true, "NoWin", 0},
      {"a first card lost", {2, 2, 2, -1}, {3}, false, "NoWin", -5000},
      {"one doubling, collect", {-1, 2, -1, -1}, {1}, true, "OneWin", 5000},
      {"four doublings wait for the collect", {2, 2, 2, 2}, {0, 1, 2, 3}, true, "FourWins", 75000},
  };
  for (const Game& g : games) {
    SCOPED_TRACE(g.name);
    scriptShuffle(*random, CARDS, g.dealt);
    SubAdvancedPick3Maths maths(Money(25000), Money(5000));
    PickRecorder seen;
    seen.listenTo(maths);
    EXPECT_EQ(maths.stake().value(), 5000);
    EXPECT_EQ(maths.maxPicks(), 4);
    for (std::int32_t item : g.picks) {
      EXPECT_FALSE(maths.gameOver());
      maths.itemClicked(item);
    }
    if (g.collect) {
      EXPECT_FALSE(maths.gameOver()) << "the game waits for the player";
      EXPECT_TRUE(maths.tryForceGameEnd());
    }
    EXPECT_TRUE(maths.gameOver());
    maths.reportEndOfGame();
    ASSERT_EQ(seen.finished.size(), 1u);
    EXPECT_EQ(seen.finished[0].results(), g.result);
    EXPECT_EQ(seen.finished[0].totalWin().value(), g.win);
    EXPECT_FALSE(seen.finished[0].resultsTable().has_value());
    EXPECT_EQ(maths.balance().value(), 25000) << "the application credits the win, not the game";
  }
  EXPECT_FALSE(logs.contains(AdvPickMaths::EMPTY_SLOTS_WARNING));
}

TEST_F(PickRuleSetsTest, EachPickDecidesAtOnceWhatTheGameStandsOn) {
  // What the round owes the balance after each pick, before any report: the win a collect would
  // keep then, which is the final win once the game is over.
  scriptShuffle(*random, CARDS, {2, 2, -1, 2});
  SubAdvancedPick3Maths gamble(Money(25000), Money(5000));
  int decisions = 0;
  gamble.addEventListener(GameMaths::WIN_DECIDED, [&](Event&) { ++decisions; });
  EXPECT_EQ(gamble.owed().value(), 0) << "the stake was credited before the gamble";
  const std::pair<std::int32_t, double> cards[] = {{0, 5000}, {1, 15000}, {2, -5000}};
  for (const auto& [card, owed] : cards) {
    gamble.itemClicked(card);
    EXPECT_EQ(gamble.owed().value(), owed) << "card " << card;
  }
  EXPECT_EQ(decisions, 3);
  gamble.itemClicked(3);
  EXPECT_EQ(gamble.owed().value(), -5000) << "a card after the loss changes nothing";

  scriptShuffle(*random, PRIZES, {0, 7, 0, 3});
  SubAdvancedPick2Maths zuv(Money(20000), Money(90));
  const std::pair<std::int32_t, double> picks[] = {{0, 0}, {1, 630}, {3, 900}};
  for (const auto& [item, owed] : picks) {
    zuv.itemClicked(item);
    EXPECT_EQ(zuv.owed().value(), owed) << "item " << item;
  }
  EXPECT_EQ(zuv.owed().value(), zuv.finalWin().value());
}

TEST_F(PickRuleSetsTest, ResultsTablesOfBothRuleSets) {
  const PickResultsTable zuv = SubAdvancedPick2Maths::rules().resultsMap;
  const PickResultsTable gamble = SubAdvancedPick3Maths::rules().resultsMap;
  ASSERT_EQ(zuv.size(), 31u);
  ASSERT_EQ(gamble.size(), 31u);
  for (std::size_t n = 0; n < 31; ++n) {
    EXPECT_EQ(zuv[n].multiplier, 1);
    EXPECT_EQ(zuv[n].freeplays, 0);
    const PickResultRow expected = n >= 10   ? PickResultRow{gamble[n].result, 1, 0}
                                   : n % 2 ? PickResultRow{gamble[n].result, 1, 2}
                                           : PickResultRow{gamble[n].result, 0, 0};
    EXPECT_EQ(gamble[n], expected) << n;
    EXPECT_EQ(zuv[n].result, gamble[n].result);
  }
  EXPECT_EQ(gamble[0].result, "NoWin");
  EXPECT_EQ(gamble[1].result, "OneWin");
  EXPECT_EQ(gamble[21].result, "TwentyOneWins");
  EXPECT_EQ(gamble[30].result, "ThirtyWins");
}

}  // namespace
}  // namespace vt::testing
