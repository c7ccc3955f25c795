// The free coin credit is one decision: the coins, the count of bonuses taken and the time of the
// last one are written together. A device that stops at any of that write's writes (as a kill
// there would leave it) keeps all of the credit or none of it, never the coins with the offer
// still standing; a credit whose write failed is not credited in play, and the offer stands.
#include <gtest/gtest.h>

#include <cmath>

#include "GameSession.h"
#include "SessionPlayer.h"
#include "platform/store/SqliteVfsProbe.h"

namespace vt {
namespace {

constexpr Millis MINUTE = 60000;
constexpr double BALANCE = 100000, COINS = 20000, BONUSES = 3;
// The last bonus was taken five hours before the session starts: the offer comes at once.
const double LAST_BONUS = static_cast<double>(WALL_CLOCK_START) / MINUTE - 300;

struct Stored {
  double balance, bonuses, lastBonus;
};

bool refused(const GameSession& session) {
  for (const std::string& line : session.logLines())
    if (line.find("The free coins are not credited") != std::string::npos) return true;
  return false;
}

Stored storedAt(const std::filesystem::path& folder) {
  return {storedIn(folder, "balance").value_or(-1), storedIn(folder, "numBonuses").value_or(-1),
          storedIn(folder, "lastBonusTime").value_or(-1)};
}

TEST(FreeCoinCredit, ADeviceThatStopsAtAnyWriteOfTheCreditKeepsAllOfItOrNone) {
  int kept = 0, lost = 0;
  for (long stopAt = 1;; ++stopAt) {
    SCOPED_TRACE("the device stops at write " + std::to_string(stopAt) + " of the credit");
    SqliteVfsProbe probe;
    GameSession session({.seed = 5,
                         .wallClockFrom = WALL_CLOCK_START,
                         .stored = {{"balance", BALANCE}, {"firstStartUpTime", LAST_BONUS - 1000},
                                    {"lastBonusTime", LAST_BONUS}, {"numBonuses", BONUSES}},
                         .echoLog = false});
    SessionPlayer player(session);
    ASSERT_TRUE(player.waitForSlots());
    ASSERT_TRUE(session.runUntil([&] { return session.takesTouch("FreeBonusButton"); }, 5000)) << "no offer";
    probe.failFrom(stopAt);
    ASSERT_TRUE(player.takeFreeBonus());
    ASSERT_TRUE(session.runUntil([&] { return !session.analytics("Free Bonus").empty() || refused(session); }, 10000));
    session.runFor(100);
    const bool stopped = probe.failed();
    // A credit the store did not take is not credited in play either, and the offer stands.
    if (refused(session)) {
      EXPECT_EQ(player.balance().value(), BALANCE);
      EXPECT_TRUE(session.analytics("Free Bonus").empty());
      EXPECT_TRUE(session.runUntil([&] { return session.takesTouch("FreeBonusButton"); }, 3000)) << "offered again";
    } else {
      EXPECT_EQ(player.balance().value(), BALANCE + COINS);
    }
    probe.failFrom(std::nullopt);

    const Stored after = storedAt(session.dataFolder());
    const double takenAt = static_cast<double>(WALL_CLOCK_START + session.now()) / MINUTE;
    const bool all = after.balance == BALANCE + COINS && after.bonuses == BONUSES + 1 &&
                     std::abs(after.lastBonus - takenAt) < 1;
    const bool none = after.balance == BALANCE && after.bonuses == BONUSES && after.lastBonus == LAST_BONUS;
    EXPECT_TRUE(all || none) << "balance " << after.balance << ", bonuses " << after.bonuses << ", last bonus "
                             << after.lastBonus;
    (all ? kept : lost) += 1;
    // The device stopped at none of the credit's writes: every one of them has been tried.
    if (!stopped) {
      EXPECT_TRUE(all) << "a device that works keeps the credit";
      break;
    }
    ASSERT_LT(stopAt, 50) << "the credit writes too much";
  }
  EXPECT_GT(lost, 0) << "some stops came before the credit's commit";
}

// The free coins of a $200 balance ($200) would bring level 2 ($350): a credit the store does
// not take brings no level either, in play or in the store once saving works again.
TEST(FreeCoinCredit, ARefusedCreditLeavesTheLevelAsItWas) {
  SqliteVfsProbe probe;
  GameSession session({.seed = 5,
                       .wallClockFrom = WALL_CLOCK_START,
                       .stored = {{"balance", 20000}, {"gameLevel", 1}, {"firstStartUpTime", LAST_BONUS - 1000},
                                  {"lastBonusTime", LAST_BONUS}, {"numBonuses", BONUSES}},
                       .echoLog = false});
  SessionPlayer player(session);
  ASSERT_TRUE(player.waitForSlots());
  ASSERT_TRUE(session.runUntil([&] { return session.takesTouch("FreeBonusButton"); }, 5000)) << "no offer";
  ASSERT_EQ(player.level(), 1);
  probe.failFrom(1);
  ASSERT_TRUE(player.takeFreeBonus());
  ASSERT_TRUE(session.runUntil([&] { return refused(session); }, 10000));
  session.runFor(1000);
  EXPECT_EQ(player.balance().value(), 20000) << "not credited";
  EXPECT_EQ(player.level(), 1) << "and no level with it";
  probe.failFrom(std::nullopt);
  session.runFor(2 * MINUTE / 6);
  EXPECT_EQ(session.stored("gameLevel"), 1) << "nor in the store once saving works";
  EXPECT_EQ(session.stored("balance"), 20000);
  ASSERT_TRUE(session.runUntil([&] { return session.takesTouch("FreeBonusButton"); }, 3000)) << "offered again";
  ASSERT_TRUE(player.takeFreeBonus());
  ASSERT_TRUE(session.runUntil([&] { return !session.analytics("Free Bonus").empty(); }, 10000));
  EXPECT_EQ(player.balance().value(), 40000) << "taken now";
  EXPECT_EQ(player.level(), 2);
  EXPECT_EQ(session.stored("gameLevel"), 2);
}

}  // namespace
}  // namespace vt
