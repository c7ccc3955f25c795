#include "MainSlotsFixture.h"

namespace vt::test {
namespace {

class MainSlotsRoundTest : public MainSlotsFixture {
 protected:
  bool cashSoundPlays() {
    const auto sound = MSoundControl::get_sound(assets->sound("CashSound"));
    return sound && sound->channel();
  }
};

TEST_F(MainSlotsRoundTest, ALineWinIsPresentedCountedIntoTheMetersAndReportedAfterItsWait) {
  build();
  Millis landed = -1, reported = -1;
  queueSpin(FOUR_TWOS);
  pressSpin();
  reels().addEventListener(SlotReelSet::FINISHED_SPINING, [&](Event&) { landed = sched.now(); });
  maths().addEventListener(GameFinishedEvent::GAME_FINISHED, [&](Event&) { reported = sched.now(); });
  runUntilIdle();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, "FourInARow");
  EXPECT_EQ(reports[0].win, 400);
  // All lines for 1000 ms, the line's symbol for 1500 ms, then at least 1000 ms after the display.
  EXPECT_EQ(reported - landed, 1000 + 1500 + 1000);
  EXPECT_EQ(maths().balance().value(), 20000 - 90 + 400);
  EXPECT_EQ(screen->fixedWinWindow()->getAmount().value(), 400) << "the meter keeps the round's win at idle";
  EXPECT_EQ(screen->interimWin().value(), 0);
  EXPECT_EQ(lastEvent("Game Ended")->params.at("totalWin"), "400");
}

// Free coins are 5 % of the balance, so the balance may carry a fraction of a cent: the round's
// event carries it as it is, as the application's own events do.
TEST_F(MainSlotsRoundTest, TheRoundsEventCarriesABalanceWithAFractionOfACentAsItIs) {
  build(20000.75);
  queueSpin(LOSING);
  pressSpin();
  runUntilIdle();
  EXPECT_EQ(lastEvent("Game Ended")->params.at("balance"), "19910.75");
  EXPECT_EQ(lastEvent("Game Ended")->params.at("totalWin"), "0");
}

TEST_F(MainSlotsRoundTest, ThreeScattersAwardTenFreeSpinsThatTakeNoStakeAndEndInOneRound) {
  build();
  queueSpin(THREE_SCATTERS);
  pressSpin();
  runUntilReports(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, "ThreeScatter");
  EXPECT_TRUE(screen->inFreeGame());
  EXPECT_FALSE(screen->isIdle());
  const double balanceAfterAward = maths().balance().value();
  EXPECT_EQ(balanceAfterAward, 20000 - 90 + 180);
  // The first free spin starts 1500 ms after the winning spin's booking.
  sched.advance(1499);
  EXPECT_FALSE(reels().spinning());
  sched.advance(1);
  EXPECT_TRUE(reels().spinning());
  runUntilIdle(200000);
  EXPECT_EQ(reports.size(), 11u) << "the paid spin and every free spin report on their own";
  EXPECT_EQ(maths().balance().value(), balanceAfterAward) << "free spins take no stake";
  EXPECT_FALSE(screen->inFreeGame());
  EXPECT_EQ(countEvents("Free Spins Awarded"), 1);
  EXPECT_EQ(lastEvent("Free Spins Awarded")->params.at("freeSpins"), "10");
  EXPECT_EQ(countEvents("Win At Free spins End"), 1);
  EXPECT_EQ(lastEvent("Win At Free spins End")->params.at("finalWin"), "180");
  EXPECT_EQ(countEvents("Game Ended"), 1) << "one round";
  EXPECT_EQ(lastEvent("Game Ended")->params.at("totalWin"), "180");
  EXPECT_FALSE(screen->freeSpinMessageWindow()->visible());
}

// A jackpot won in a free spin is part of that spin's win: the running win, the free-spins total
// and the round total count it with the presented line and scatter wins.
TEST_F(MainSlotsRoundTest, AJackpotWonInAFreeSpinJoinsTheFreeSpinsTotal) {
  static const std::vector<int> JACKPOT_LINE = {4, 11, 37, 3, 10};  // five jackpot symbols in the middle row
  build();
  maths().setStake(Money(200));  // a total bet of 1800 opens the jackpot
  maths().resetProgressive();
  const double jackpot = maths().progressiveJackpots().front().value();
  queueSpin(THREE_SCATTERS);
  queueSpin(JACKPOT_LINE, FREE_SPIN_SET);
  pressSpin();
  runUntilReports(2, 20000);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].result, "FiveJackpotSymbol");
  EXPECT_GT(reports[1].win, jackpot);
  EXPECT_EQ(screen->interimWin().value(), reports[0].win + reports[1].win) << "the running win once booked";
  runUntilIdle(200000);
  double total = 0;
  for (const auto& r : reports) total += r.win;
  EXPECT_EQ(lastEvent("Win At Free spins End")->params.at("finalWin"), std::to_string(static_cast<long>(total)));
  EXPECT_EQ(lastEvent("Game Ended")->params.at("totalWin"), std::to_string(static_cast<long>(total)));
  EXPECT_EQ(screen->fixedWinWindow()->getAmount().value(), total);
}

// A large win goes to the gamble when the switch is on; its net result joins the round total.
TEST_F(MainSlotsRoundTest, TheGambleTakesTheRoundTotalOnceAndItsResultJoinsTheTotal) {
  struct Case {
    const char* what;
    bool gambleOn;
    std::vector<int> stops;
    double net;  // the gamble's report
    std::vector<std::string> results;
    std::string totalWin;
    bool cashAtGambleBooking;  // any net result but zero sounds the cash, a loss included
  };
  const std::vector<Case> cases = {
      {"off: no gamble", false, FOUR_TWOS, 0, {"FourInARow"}, "400", false},
      {"on, doubled and collected", true, FOUR_TWOS, 400, {"FourInARow", "BigWin"}, "800", true},
      {"on, lost", true, FOUR_TWOS, -400, {"FourInARow", "BigWin"}, "0", true},
      {"on, collected before any pick", true, FOUR_TWOS, 0, {"FourInARow", "BigWin"}, "400", false},
      {"on, below twice the bet", true, LOSING, 0, {"NoWin"}, "0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    build();
    if (c.gambleOn) click(screen->gambleToggle());
    playRound(c.stops, 10000);
    if (away) {
      EXPECT_EQ(reports.back().bonus, 400) << "the round total is the gamble's stake";
      EXPECT_FALSE(screen->isIdle()) << "the round stays open while the gamble plays";
      ASSERT_FALSE(cashSoundPlays()) << "the first booking's cash has ended";
      comeBack(c.net);
      EXPECT_EQ(cashSoundPlays(), c.cashAtGambleBooking);
      runUntilIdle();
    }
    std::vector<std::string> results;
    for (const auto& r : reports) results.push_back(r.result);
    EXPECT_EQ(results, c.results);
    EXPECT_TRUE(screen->isIdle());
    EXPECT_EQ(lastEvent("Game Ended")->params.at("totalWin"), c.totalWin);
    screen->dispose();
    screen.reset();
    reports.clear();
    analytics->clear();
  }
}

// A jackpot won by a spin goes back to its start at the spin's booking and again at the booking of
// the gamble that follows, whatever it grew to in between.
TEST_F(MainSlotsRoundTest, AJackpotIsResetAtEachBookingOfTheRoundThatWonIt) {
  static const std::vector<int> JACKPOT_LINE = {4, 11, 37, 3, 10};  // five jackpot symbols in the middle row
  build();
  maths().setStake(Money(200));  // a total bet of 1800 opens the jackpot
  maths().updateProgressive(Money(250000), 0, 0);
  std::optional<Money> decidedStart;
  maths().addEventListener(GameMaths::WIN_DECIDED, [&](Event&) { decidedStart = maths().decidedJackpot(); });
  click(screen->gambleToggle());
  playRound(JACKPOT_LINE, 10000);
  ASSERT_TRUE(away);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].result, "FiveJackpotSymbol");
  ASSERT_TRUE(decidedStart);
  EXPECT_EQ(decidedStart->value(), 100000) << "the start stored as the stops are drawn is the one the booking sets";
  EXPECT_EQ(maths().progressiveJackpots().front().value(), 100000) << "reset at the spin's booking";
  maths().updateProgressive(Money(123456), 0, 0);  // the jackpot grows while the gamble plays
  comeBack(-reports[1].bonus);
  EXPECT_EQ(maths().progressiveJackpots().front().value(), 100000) << "reset again at the gamble's booking";
  runUntilIdle();
  EXPECT_TRUE(screen->isIdle());
}

// A spin that awards free spins and leads to the bonus game as well: on return the whole returned
// total is logged as the bonus win, and the bonus game's part joins the running win.
TEST_F(MainSlotsRoundTest, TheBonusGameOfAFreeSpinAwardLogsTheReturnedTotal) {
  build();
  alsoAway.insert("ThreeScatter");  // as if the awarding spin also showed three bonus symbols
  queueSpin(THREE_SCATTERS);
  pressSpin();
  runUntilReports(1, 20000);
  ASSERT_TRUE(away);
  comeBack(180 + 270);
  ASSERT_NE(lastEvent("Bonus Game Win"), nullptr);
  EXPECT_EQ(lastEvent("Bonus Game Win")->params.at("bonusWin"), "450");
  EXPECT_EQ(lastEvent("Bonus Game Win")->params.at("totalBet"), "90");
  EXPECT_EQ(screen->interimWin().value(), 450);
  runUntilIdle(200000);
  EXPECT_EQ(countEvents("Bonus Game Win"), 1);
  EXPECT_EQ(lastEvent("Win At Free spins End")->params.at("finalWin"), "450");
}

TEST_F(MainSlotsRoundTest, ThreeBonusSymbolsLeaveForTheBonusGameAndItsWinIsBookedOnReturn) {
  build();
  playRound(THREE_BONUS, 10000);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, "ThreeBonusSymbol");
  EXPECT_EQ(reports[0].bonus, 90) << "the total bet is the bonus game's stake";
  EXPECT_TRUE(away);
  EXPECT_FALSE(screen->isIdle());
  sched.advance(30000);
  EXPECT_FALSE(screen->isIdle()) << "no time-out while the bonus game plays";
  comeBack(90 + 270);
  runUntilIdle();
  EXPECT_TRUE(screen->isIdle());
  EXPECT_EQ(lastEvent("Game Ended")->params.at("totalWin"), "360");
  EXPECT_EQ(maths().balance().value(), 20000 - 90 + 360);
}

TEST_F(MainSlotsRoundTest, HelpLeavesTheScreenAndComesBackBetweenBetsWithoutABooking) {
  build();
  click(screen->button(SlotButtonState::HELP));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, "ShowHelp");
  EXPECT_EQ(screen->buttons().currentState(), SlotControlState::GAME_NOT_ACTIVE);
  EXPECT_EQ(lastEvent("Show Help") != nullptr, true);
  comeBack(0);
  EXPECT_EQ(screen->buttons().currentState(), SlotControlState::BETWEEN_BETS);
  EXPECT_EQ(lastEvent("Game Ended"), nullptr) << "no round was booked";
  EXPECT_TRUE(screen->isIdle());
}

}  // namespace
}  // namespace vt::test

namespace vt::test {
namespace {

// This game lets no win presentation be skipped: the presentation's offer leaves the controls
// out of the skip states.
TEST_F(MainSlotsRoundTest, TheWinPresentationCannotBeSkipped) {
  build();
  std::vector<std::string> states;
  queueSpin(FOUR_TWOS);
  pressSpin();
  bool offered = false;
  reels().addEventListener(SlotReelSet::ENABLE_SKIP, [&](Event&) { offered = true; });
  for (Millis t = 0; t < 60000 && !screen->isIdle(); t += 10) {
    sched.advance(10);
    states.push_back(screen->buttons().currentState());
  }
  EXPECT_TRUE(offered);
  for (const std::string& skip : {SlotControlState::WIN_DISPLAY_SKIP, SlotControlState::FREE_SPIN_WIN_DISPLAY_SKIP})
    EXPECT_EQ(std::count(states.begin(), states.end(), skip), 0) << skip;
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].win, 400);
  EXPECT_EQ(screen->fixedWinWindow()->getAmount().value(), 400);
}

}  // namespace
}  // namespace vt::test
