/*
 * Checks the plain GameMaths by the events it raises: balance changes with the win that caused
 * them, and finished games with bonus, result name and total win. A Recorder listens to a fresh
 * maths object while a table row's operation runs, and the test then compares the events and the
 * balance left behind. The last tests cover the jackpot list and the values answered when nothing
 * special is set up.
 */
#include "app/maths/GameMaths.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/events/BalanceChangedEvent.h"
#include "app/events/GameFinishedEvent.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

// Records what a maths object raises.
struct Recorder {
  std::vector<std::pair<double, double>> balances;  // balance, current win
  std::vector<std::tuple<double, std::string, double>> finished;  // bonus, result, total win
  // The listeners capture this recorder and are not removed, so it has to stay alive and in place
  // for as long as the maths raises events. The tests declare it after the maths and run the
  // operation while both exist.
  explicit Recorder(GameMaths& maths) {
    maths.addEventListener(BalanceChangedEvent::BALANCE_CHANGED, [this](Event& e) {
      const auto& b = e.as<BalanceChangedEvent>();
      balances.emplace_back(b.balance().value(), b.currentWin().value());
    });
    maths.addEventListener(GameFinishedEvent::GAME_FINISHED, [this](Event& e) {
      const auto& f = e.as<GameFinishedEvent>();
      finished.emplace_back(f.bonusWin().value(), f.results(), f.totalWin().value());
    });
  }
};

TEST(GameMathsTest, BalanceOperationsRaiseNewBalanceAndWin) {
  struct Case {
    const char* name;
    std::function<void(GameMaths&)> op;
    double balance;
    double win;
  };
  // Each row starts from 150. A stake counts as a negative win and is not stopped at zero: 150 -
  // 200 gives -50 with a win of -200. Demo money adds 1000, but like a balance set by the server
  // it is reported with a win of 0.
  const Case cases[] = {
      {"addWin", [](GameMaths& m) { m.addWin(Money(500)); }, 650, 500},
      {"addWin negative", [](GameMaths& m) { m.addWin(Money(-100)); }, 50, -100},
      {"removeStake below zero", [](GameMaths& m) { m.removeStake(Money(200)); }, -50, -200},
      {"addDemoMoney", [](GameMaths& m) { m.addDemoMoney(); }, 1150, 0},
      {"serverSetsBalance", [](GameMaths& m) { m.serverSetsBalance(Money(20150)); }, 20150, 0},
      {"collect", [](GameMaths& m) { m.collect(); }, 0, 0},
      {"raiseStatusEvents", [](GameMaths& m) { m.raiseStatusEvents(); }, 150, 0},
  };
  for (const auto& c : cases) {
    GameMaths maths(Money(150));
    Recorder rec(maths);
    c.op(maths);
    EXPECT_EQ(maths.balance().value(), c.balance) << c.name;
    // One operation must raise exactly one event; a second would have listeners handle the same
    // win twice.
    ASSERT_EQ(rec.balances.size(), 1u) << c.name;
    EXPECT_EQ(rec.balances[0], std::make_pair(c.balance, c.win)) << c.name;
  }
}

TEST(GameMathsTest, EndingAGameReportsBonusResultAndWin) {
  using Finished = std::tuple<double, std::string, double>;
  struct Case {
    const char* name;
    std::function<void(GameMaths&)> op;
    Finished expected;
  };
  // An omitted bonus takes the value of the win, while a bonus given as zero is kept, so the two
  // must stay distinguishable. A big win goes the other way: 4500 travels as the bonus and the
  // total win is 0.
  const Case cases[] = {
      {"bonus defaults to the win", [](GameMaths& m) { m.gameResult(Money(500), "NoWin"); }, {500, "NoWin", 500}},
      {"explicit zero bonus stays zero",
       [](GameMaths& m) { m.gameResult(Money(500), "OneWin", {}, Money::zero); }, {0, "OneWin", 500}},
      {"negative win of a lost gamble", [](GameMaths& m) { m.gameResult(Money(-300), "NoWin"); }, {-300, "NoWin", -300}},
      {"showScreen", [](GameMaths& m) { m.showScreen("ShowHelp"); }, {0, "ShowHelp", 0}},
      {"showBigWinBonus", [](GameMaths& m) { m.showBigWinBonus(Money(4500)); }, {4500, "BigWin", 0}},
  };
  for (const auto& c : cases) {
    GameMaths maths(Money(1000));
    Recorder rec(maths);
    c.op(maths);
    ASSERT_EQ(rec.finished.size(), 1u) << c.name;
    EXPECT_EQ(rec.finished[0], c.expected) << c.name;
    EXPECT_EQ(maths.balance().value(), 1000) << c.name << ": the application maths credits the win, not gameResult";
  }
}

TEST(GameMathsTest, ResultsTableTravelsWithTheEvent) {
  GameMaths maths(Money(0));
  std::any seen;
  maths.addEventListener(GameFinishedEvent::GAME_FINISHED,
                         [&](Event& e) { seen = e.as<GameFinishedEvent>().resultsTable(); });
  // The table is passed as a std::string, not a literal, because std::any_cast below needs the
  // exact stored type; a literal would be held as a const char* and the cast would throw.
  maths.gameResult(Money(10), "TwoWins", std::string("row"));
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(std::any_cast<std::string>(seen), "row");
}

TEST(GameMathsTest, ProgressiveJackpotsStoreAppendAndRefuseGaps) {
  GameMaths maths(Money(0));
  // The list starts with one entry. The last argument is the index: 0 overwrites that entry, and
  // 1, equal to the size, appends.
  ASSERT_EQ(maths.progressiveJackpots().size(), 1u);
  maths.updateProgressive(Money(100000), 0, 0);
  maths.updateProgressive(Money(3000), 0, 1);
  ASSERT_EQ(maths.progressiveJackpots().size(), 2u);
  EXPECT_EQ(maths.progressiveJackpots()[0].value(), 100000);
  EXPECT_EQ(maths.progressiveJackpots()[1].value(), 3000);
  LogCapture logs;
  // With two entries, index 5 would leave a gap and -1 lies before the list; both throw and the
  // size stays 2.
  EXPECT_THROW(maths.updateProgressive(Money(1), 0, 5), FatalError);
  EXPECT_THROW(maths.updateProgressive(Money(1), 0, -1), FatalError);
  EXPECT_EQ(maths.progressiveJackpots().size(), 2u);
}

TEST(GameMathsTest, PlainMathsDefaults) {
  GameMaths maths(Money(10));
  // Plain maths sets no cap, so even a very large amount comes back unchanged.
  EXPECT_EQ(maths.cappedValue(Money(1e12)).value(), 1e12);
  EXPECT_FALSE(maths.freeSpinModeActive());
  EXPECT_FALSE(maths.inFreeSpin());
  EXPECT_EQ(maths.freeSpins(), 0);
  EXPECT_FALSE(maths.autoStart());
  EXPECT_TRUE(maths.progressiveAvailable());
  EXPECT_FALSE(maths.slotTotalBet().has_value());
  EXPECT_EQ(maths.gameLevel(), 1);
  EXPECT_EQ(maths.maxNumGameLevels(), 1);
  // NaN stands for no maximum here; it equals nothing, itself included, so it has to be tested
  // with isnan.
  EXPECT_TRUE(std::isnan(maths.currentGameLevelMaxBalance()));
  EXPECT_FALSE(maths.totalStake().has_value());
}

}  // namespace
}  // namespace vt
