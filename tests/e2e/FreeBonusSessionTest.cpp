// The free coin bonus on the real game: offered on a first start after ten games, taken by its
// button, credited a few seconds later and remembered; offered again only once four hours have
// passed since it was last taken. The coins are 5 % of the balance, not rounded: the fraction of a
// cent they may leave stays in the balance, the events, the store and the next start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RoundLedger.h"
#include "SessionPlayer.h"
#include "games/mainslots/MainSlots.h"
#include "platform/display/SimpleButton.h"

namespace vt {
namespace {

constexpr std::uint64_t SEED = 5;
constexpr Millis MINUTE = 60000;
// The least a bonus gives: 5 % of the balance is less on a first start.
constexpr double MIN_BONUS = 20000;
constexpr double BONUS_SHARE = 0.05;

// Whether the free-bonus button is on show and takes touches.
bool offered(GameSession& session) {
  const SimpleButton* button = session.button("FreeBonusButton");
  return button && button->enabled();
}

TEST(FreeBonusSession, OfferedAfterTenGamesThenEveryFourHours) {
  GameSession session({.seed = SEED, .wallClockFrom = WALL_CLOCK_START});
  SessionPlayer player(session);
  RoundLedger ledger(session);
  ASSERT_TRUE(player.waitForSlots());

  // Nothing is offered during the first nine games of a first start; the tenth brings the offer
  // at the next poll.
  for (int game = 1; game <= 10; ++game) {
    ASSERT_FALSE(session.button("FreeBonusButton")) << "offered before game " << game;
    ASSERT_TRUE(player.playRound()) << "game " << game << " did not end";
    if (game < 10) session.runFor(1500);
  }
  ASSERT_TRUE(session.runUntil([&] { return offered(session); }, 3000)) << "no offer after ten games";

  // Taken: every slot button is off while the coins are counted, then they are credited.
  ledger.update();
  const double before = ledger.balance();
  ASSERT_TRUE(player.takeFreeBonus());
  EXPECT_FALSE(session.button("spin")->enabled());
  session.runFor(2900);
  EXPECT_TRUE(session.analytics("Free Bonus").empty()) << "credited before its celebration ended";
  ASSERT_TRUE(session.runUntil([&] { return !session.analytics("Free Bonus").empty(); }, 1000));
  const auto taken = session.analytics("Free Bonus");
  EXPECT_EQ(std::stoll(taken[0].parameters.at("oldBalance")), before);
  EXPECT_EQ(std::stod(taken[0].parameters.at("freeBonus")), MIN_BONUS);
  EXPECT_EQ(player.balance().value(), before + MIN_BONUS);
  EXPECT_EQ(session.stored("balance"), before + MIN_BONUS);
  EXPECT_EQ(session.stored("numBonuses"), 1);
  const double takenAt = static_cast<double>(WALL_CLOCK_START + session.now()) / MINUTE;
  EXPECT_NEAR(session.stored("lastBonusTime").value_or(0), takenAt, 1);
  EXPECT_EQ(session.button("FreeBonusButton"), nullptr) << "the button stays after the bonus was taken";
  EXPECT_TRUE(session.runUntil([&] { return session.button("spin")->enabled(); }, 1000));
  EXPECT_TRUE(session.runUntil(
      [&] { return session.textIn(*session.slots()->creditWindow()) == dollars(before + MIN_BONUS); }, 2000));

  // Not again within four hours, even after more games...
  ASSERT_TRUE(player.playRound());
  session.advanceWallClock(238 * MINUTE);
  session.runFor(3000);
  EXPECT_FALSE(session.button("FreeBonusButton")) << "offered again within four hours";
  // ...but once they have passed, at the next poll between rounds.
  session.advanceWallClock(3 * MINUTE);
  ASSERT_TRUE(session.runUntil([&] { return offered(session); }, 3000)) << "no offer after four hours";
  ledger.update();
  const double balance = player.balance().value();
  ASSERT_TRUE(player.takeFreeBonus());
  ASSERT_TRUE(session.runUntil([&] { return session.analytics("Free Bonus").size() == 2; }, 5000));
  EXPECT_EQ(player.balance().value(), balance + std::max(MIN_BONUS, balance * BONUS_SHARE));
  EXPECT_EQ(session.stored("numBonuses"), 2);
  EXPECT_TRUE(session.errorLines().empty()) << session.errorLines().front();
}

TEST(FreeBonusSession, AFractionOfACentTheCoinsLeaveIsKeptThroughTheRoundsTheStoreAndTheNextStart) {
  SessionFolder folder;
  // $6,000.01, of which 5 % is 30000.05 cents; the last bonus was five hours before this start.
  const double start = 600001, credit = start * BONUS_SHARE;
  const double lastBonus = static_cast<double>(WALL_CLOCK_START) / MINUTE - 300;
  double balance = 0;
  {
    GameSession session({.seed = SEED,
                         .dataFolder = folder.path(),
                         .wallClockFrom = WALL_CLOCK_START,
                         .stored = {{"balance", start}, {"firstStartUpTime", lastBonus}, {"lastBonusTime", lastBonus}}});
    SessionPlayer player(session);
    RoundLedger ledger(session);
    ASSERT_TRUE(player.waitForSlots());
    ASSERT_TRUE(session.runUntil([&] { return offered(session); }, 3000)) << "no offer four hours after the last";
    ASSERT_TRUE(player.takeFreeBonus());
    ASSERT_TRUE(session.runUntil([&] { return !session.analytics("Free Bonus").empty(); }, 5000));
    EXPECT_EQ(std::stod(session.analytics("Free Bonus")[0].parameters.at("freeBonus")), credit);
    EXPECT_EQ(player.balance().value(), start + credit);
    EXPECT_EQ(session.stored("balance"), start + credit);

    // The round after it reports the balance with its fraction, which adds up to the cent's
    // millionth, and stores it so.
    ASSERT_TRUE(player.playRound());
    ledger.update();
    EXPECT_EQ(ledger.rounds(), 1);
    EXPECT_TRUE(ledger.mismatches().empty()) << ledger.mismatches().front();
    balance = std::stod(session.analytics("Game Ended").back().parameters.at("balance"));
    EXPECT_GT(balance - std::floor(balance), 0.04) << "the fraction of a cent was dropped: " << balance;
    EXPECT_EQ(balance, player.balance().value());
    EXPECT_EQ(session.stored("balance"), balance);
    EXPECT_TRUE(session.runUntil(
        [&] { return session.textIn(*session.slots()->creditWindow()) == dollars(balance); }, 2000));
    EXPECT_TRUE(session.errorLines().empty()) << session.errorLines().front();
  }

  GameSession again({.seed = SEED, .dataFolder = folder.path(), .wallClockFrom = WALL_CLOCK_START});
  SessionPlayer player(again);
  ASSERT_TRUE(player.waitForSlots());
  EXPECT_EQ(player.balance().value(), balance);
  const auto loaded = again.analytics("Game Loaded");
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(std::stod(loaded[1].parameters.at("balance")), balance);
}

}  // namespace
}  // namespace vt
