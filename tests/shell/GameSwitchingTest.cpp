#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/flow/LiveAppMaths.h"
#include "shell/ShellFixture.h"

namespace vt::shelltest {
namespace {

// One result reported by the game on screen.
struct Report {
  double win;
  std::string result;
  std::optional<double> bonus = std::nullopt;
  bool spin = false;  // a slot spin: the round is in a bet until play is back on the slot game
};

// A route through the flow table from the first game. Only the last report is checked: what the
// main object told the games, which game is on screen, whether it is the same object as before,
// and which analytics event the switch logged.
struct SwitchCase {
  const char* name;
  std::vector<Report> before;
  Report last;
  const char* journal;
  const char* onScreen;
  bool sameObject;
  const char* event;  // "" for none
  const char* logLine;
};

class GameSwitchingTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(GameSwitchingTest, MainObjectShowsTheNextGame) {
  const auto c = GetParam();
  ShellRig rig;
  rig.startAndPlay();
  for (const auto& r : c.before) rig.current().report(r.win, r.result, r.bonus, r.spin);
  auto finished = rig.main->currentGame();
  const auto mark = rig.journal.mark();
  const auto eventsBefore = rig.events().size();
  rig.current().report(c.last.win, c.last.result, c.last.bonus, c.last.spin);

  EXPECT_EQ(rig.journal.since(mark), c.journal);
  ASSERT_TRUE(rig.main->currentGame());
  EXPECT_EQ(rig.main->appMaths()->gameName(), c.onScreen);
  EXPECT_EQ(rig.main->currentGame() == finished, c.sameObject);
  EXPECT_TRUE(rig.main->contains(rig.main->currentGame().get()));
  EXPECT_FALSE(finished != rig.main->currentGame() && rig.main->contains(finished.get()))
      << "the finished game has left the screen";
  const auto events = rig.events();
  if (std::string(c.event).empty()) {
    EXPECT_EQ(events.size(), eventsBefore);
  } else {
    EXPECT_EQ(events.back(), c.event);
  }
  if (*c.logLine) {
    EXPECT_TRUE(rig.logs.contains(c.logLine)) << c.logLine;
  }

  // After every switch the balance, the first jackpot and the level are saved.
  auto maths = rig.main->appMaths()->maths();
  EXPECT_EQ(rig.store->flushed().at("balance"), maths->balance().value());
  EXPECT_EQ(rig.store->flushed().at("progressive"), maths->progressiveJackpots().at(0).value());
  EXPECT_GE(rig.store->flushed().at("gameLevel"), rig.main->appMaths()->gameLevel());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, GameSwitchingTest,
    ::testing::Values(
        SwitchCase{"spin without bonus", {}, {500, "TwoInARow", std::nullopt, true},
                   "MainSlots.returnToGame(500)", "MainSlots", true, "", ""},
        SwitchCase{"three bonus symbols", {}, {0, "ThreeBonusSymbol", 300, true},
                   "MainSlots.stopEffects; SubAdvancedPick2.new(300); SubAdvancedPick2.disableMenu",
                   "SubAdvancedPick2", false,
                   "new Bonus Game{balance=20000,bonusStake=300,gameLevel=1,gameName=SubAdvancedPick2}", ""},
        SwitchCase{"back from the pick bonus", {{200, "ThreeBonusSymbol", 300, true}}, {700, "ThreeWins"},
                   "MainSlots.bonusPlayed(true); SubAdvancedPick2.dispose; MainSlots.returnToGame(900)",
                   "MainSlots", false, "", " ROUND OVER and totalWin = 900 and lastResultWasBigWin = false"},
        SwitchCase{"help button", {}, {0, "ShowHelp"},
                   "MainSlots.stopEffects; SubSimpleScreen13.new(0); SubSimpleScreen13.disableMenu",
                   "SubSimpleScreen13", false, "", ""},
        SwitchCase{"page to page", {{0, "ShowHelp"}}, {0, "Button2"},
                   "SubSimpleScreen13.dispose; SubSimpleScreen15.new(0); SubSimpleScreen15.disableMenu",
                   "SubSimpleScreen15", false, "", " ** killing old Bonus game : SubSimpleScreen13"},
        SwitchCase{"page to itself", {{0, "ShowHelp"}}, {0, "Timeout"},
                   "SubSimpleScreen13.returnToGame(0); SubSimpleScreen13.disableMenu", "SubSimpleScreen13",
                   true, "", ""},
        SwitchCase{"page back to the slot game", {{0, "ShowHelp"}}, {0, "Button3"},
                   "MainSlots.bonusPlayed(true); SubSimpleScreen13.dispose; MainSlots.returnToGame(0)",
                   "MainSlots", false, "", " Disposing of : SubSimpleScreen13"},
        SwitchCase{"gamble on itself", {{0, "BigWin", 5000}}, {5000, "NineWins"},
                   "SubAdvancedPick3.returnToGame(5000); SubAdvancedPick3.disableMenu", "SubAdvancedPick3", true,
                   "new Bonus Game{balance=25000,bonusStake=5000,gameLevel=1,gameName=SubAdvancedPick3}", ""}));

TEST(GameSwitchingTest2, SpinRoundIsClosedAndCountsTowardTheFreeBonus) {
  ShellRig rig;
  rig.startAndPlay();
  auto& slots = rig.current();
  slots.report(2500, "FourInARow", std::nullopt, true);
  EXPECT_EQ(rig.main->freeBonus()->sessionGamesPlayed(), 1);
  EXPECT_EQ(rig.events().size(), 1u) << "a spin logs no event";
  EXPECT_FALSE(rig.main->appMaths()->isInBet()) << "the round is closed";
  EXPECT_DOUBLE_EQ(rig.main->appMaths()->totalWin().value(), 0);
  EXPECT_EQ(rig.store->flushed().at("maxWin"), 2500);
  EXPECT_EQ(rig.store->flushed().at("balance"), 22500);
  slots.report(100, "TwoInARow", std::nullopt, true);
  EXPECT_EQ(rig.store->flushed().at("maxWin"), 2500) << "only a greater win is kept";
  slots.inFreeSpins = true;
  slots.report(100, "TwoInARow", std::nullopt, true);
  EXPECT_EQ(rig.main->freeBonus()->sessionGamesPlayed(), 2) << "free spins do not count";
}

TEST(GameSwitchingTest2, FailingGameConstructorLeavesOnlyTheErrorPanel) {
  ShellOptions options;
  options.failingGames = {"SubAdvancedPick2"};
  ShellRig rig(options);
  rig.startAndPlay();
  auto slots = rig.main->currentGame();
  rig.guarded([&] { rig.current().report(0, "ThreeBonusSymbol", 300); });
  ASSERT_TRUE(rig.main->errorPanel());
  EXPECT_EQ(rig.main->numChildren(), 1);
  EXPECT_FALSE(rig.main->currentGame());
  EXPECT_TRUE(rig.game("MainSlots").disposed);
  rig.sched.advance(20000);  // polls and timers find nothing to do
  EXPECT_EQ(rig.main->numChildren(), 1);
}

}  // namespace
}  // namespace vt::shelltest
