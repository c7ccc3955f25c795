// A decision of play whose write does not reach the device is not taken: a spin (pressed, or
// started by autoplay) takes no stake and shows nothing of its draw, a gamble card or a bonus pick
// is not turned, and Spin and Autoplay show off until saving works again, which the game finds
// out by itself. A
// kill at any moment of that loses and makes nothing: the next start shows the balance the
// player saw.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSession.h"
#include "RoundLedger.h"
#include "SessionExit.h"
#include "SessionPlay.h"
#include "SessionPlayer.h"
#include "app/flow/LiveAppMaths.h"
#include "games/mainslots/MainSlots.h"
#include "platform/store/SqliteVfsProbe.h"
#include "games/pick2/SubAdvancedPick2.h"
#include "slots/SlotsMaths.h"
#include "superpick/AdvPickMaths.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// With seed 6 the first spin wins $2.50 from $200.00; with the gamble on, the first card of its
// deal wins (doubling the $2.50) and the cards come at 18000 ms.
constexpr std::uint64_t SEED = 6;
constexpr double START = 20000, WON = 20160, DOUBLED = 20410;
// The store is tried again at each poll of the jackpots.
constexpr Millis POLL = LiveAppMaths::POLL_INTERVAL;

bool logged(const GameSession& session, const std::string& part) {
  for (const std::string& line : session.logLines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

struct Start {
  const char* name;
  std::function<bool(SessionPlayer&)> press;
};

class UnsavedSpinTest : public ::testing::TestWithParam<Start> {};

TEST_P(UnsavedSpinTest, IsNotTakenAndTheNextSpinPlaysOnceSavingWorks) {
  SessionFolder folder, killed;
  {
    SqliteVfsProbe probe;
    GameSession session(SEED, folder.path());
    SessionPlayer player(session);
    RoundLedger ledger(session);
    ASSERT_TRUE(player.waitForSlots());
    probe.failFrom(1);
    ASSERT_TRUE(GetParam().press(player));
    session.runFor(2000);
    ASSERT_TRUE(probe.failed()) << "the spin's write was tried";
    EXPECT_TRUE(logged(session, "The spin is called off"));
    EXPECT_EQ(player.balance().value(), START) << "no stake taken";
    EXPECT_TRUE(session.analytics("Game Ended").empty()) << "nothing drawn was shown";
    EXPECT_TRUE(session.slotsIdle());
    session.runFor(POLL);
    EXPECT_FALSE(session.takesTouch("spin")) << "Spin is off while saving fails";
    EXPECT_FALSE(session.takesTouch("AutoPlayBtn")) << "and autoplay has stopped";
    EXPECT_TRUE(session.analytics("Game Ended").empty());
    session.copyDataFolder(killed.path());

    probe.failFrom(std::nullopt);
    ASSERT_TRUE(session.runUntil([&] { return session.takesTouch("spin"); }, POLL + 500)) << "saving works again";
    EXPECT_TRUE(logged(session, "Saving works again"));
    ASSERT_TRUE(player.playRound());
    ledger.update();
    EXPECT_EQ(ledger.rounds(), 1);
    EXPECT_TRUE(ledger.mismatches().empty()) << ledger.mismatches().front();
    EXPECT_EQ(session.stored("balance"), player.balance().value());
  }
  EXPECT_EQ(storedIn(killed.path(), "roundOwes").value_or(0), 0) << "the killed run owed nothing";
  EXPECT_EQ(nextStart(killed.path()).balance, START) << "a kill after the refused spin loses and makes nothing";
}

INSTANTIATE_TEST_SUITE_P(Presses, UnsavedSpinTest,
                         ::testing::Values(Start{"Spin", [](SessionPlayer& p) { return p.spin(); }},
                                           Start{"Autoplay", [](SessionPlayer& p) { return p.startAutoplay(); }}),
                         [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

// With the store failing, a touch of the pick screen on show (`touch`) makes no pick and the
// screen waits; once the store works, the touch makes it. The data folder is copied after each,
// as a kill then would leave it. The probe is made before the session opens its store.
void refusedThenMade(GameSession& session, SqliteVfsProbe& probe, const std::function<void()>& touch,
                     const fs::path& whileFailing, const fs::path& afterPick) {
  const std::string game = session.currentGameName();
  ASSERT_NE(play::pickMaths(session), nullptr) << game;
  probe.failFrom(1);
  touch();
  session.runFor(3000);
  ASSERT_TRUE(probe.failed());
  EXPECT_EQ(session.currentGameName(), game) << "the round waits";
  EXPECT_EQ(play::pickMaths(session)->clicked(), 0) << "nothing is turned";
  session.copyDataFolder(whileFailing);
  probe.failFrom(std::nullopt);
  touch();
  session.runFor(100);
  EXPECT_EQ(play::pickMaths(session)->clicked(), 1) << "touched again, it turns";
  session.copyDataFolder(afterPick);
}

TEST(UnsavedDecision, AGambleCardIsNotTurnedAndTheGambleWaitsForTheNextTouch) {
  SessionFolder folder, whileFailing, afterCard;
  {
    SqliteVfsProbe probe;
    GameSession session(SEED, folder.path());
    session.runTo(7500);
    session.click(play::GAMBLE.x, play::GAMBLE.y);
    session.runTo(8000);
    session.click(play::SPIN.x, play::SPIN.y);
    session.runTo(18000);
    ASSERT_EQ(session.currentGameName(), "SubAdvancedPick3");
    refusedThenMade(session, probe, [&] { session.click(play::CARDS[0].x, play::CARDS[0].y); },
                    whileFailing.path(), afterCard.path());
  }
  EXPECT_EQ(nextStart(whileFailing.path()).balance, WON) << "the spin's win, and no card";
  EXPECT_EQ(nextStart(afterCard.path()).balance, DOUBLED) << "the card counts from its touch";
}

// With seed 101 the first spin leads to the 'ZUV OVOD URO' bonus, whose record keeps its picks.
TEST(UnsavedDecision, ABonusPickIsNotMadeAndTheBonusWaitsForTheNextTouch) {
  SessionFolder folder, whileFailing, afterPick;
  {
    SqliteVfsProbe probe;
    GameSession session(101, folder.path());
    SessionPlayer player(session);
    ASSERT_TRUE(player.waitForSlots());
    ASSERT_TRUE(player.spin());
    ASSERT_TRUE(session.runUntil([&] { return player.bonus() && player.bonus()->playing(); }, 30000, 100));
    refusedThenMade(session, probe, [&] { player.pickBonusItem(); }, whileFailing.path(), afterPick.path());
  }
  const std::string picks = "open.SubAdvancedPick2.picks";
  EXPECT_EQ(storedIn(whileFailing.path(), picks).value_or(0), 0) << "the refused pick is not kept";
  EXPECT_EQ(storedIn(afterPick.path(), picks), 1);
}

// With seed 176 the first spin gives ten free spins. While saving fails the series draws no
// spin (the one in flight when it started to fail aside); it goes on by itself once saving works.
TEST(UnsavedDecision, AFreeSpinSeriesWaitsWhileSavingFails) {
  SqliteVfsProbe probe;
  GameSession session(176);
  SessionPlayer player(session);
  RoundLedger ledger(session);
  ASSERT_TRUE(player.waitForSlots());
  ASSERT_TRUE(player.spin());
  ASSERT_TRUE(session.runUntil([&] { return player.maths().inFreeSpin(); }, 30000, 100));
  probe.failFrom(1);
  session.runFor(15000);
  const int left = player.maths().freeSpins();
  EXPECT_GT(left, 0);
  session.runFor(2 * POLL);
  EXPECT_EQ(player.maths().freeSpins(), left) << "no free spin is drawn while saving fails";
  probe.failFrom(std::nullopt);
  ASSERT_TRUE(session.runUntil([&] { return session.slotsIdle() && !player.maths().freeSpinModeActive(); }, 300000,
                               100));
  ledger.update();
  EXPECT_GE(ledger.rounds(), 1);
  EXPECT_TRUE(ledger.mismatches().empty()) << ledger.mismatches().front();
  EXPECT_EQ(session.stored("balance"), player.balance().value());
}

// The store stops between two free spins: the next one is drawn, its stops are not written, and
// it is called off: nothing of it is shown or booked, the series keeps its count (also for a
// start after a kill then), and once saving works it goes on and plays exactly the spins awarded.
TEST(UnsavedDecision, AFreeSpinWhoseStopsAreNotWrittenIsNotPlayed) {
  SessionFolder folder, killed;
  SqliteVfsProbe probe;
  GameSession session(176, folder.path());
  SessionPlayer player(session);
  RoundLedger ledger(session);
  ASSERT_TRUE(player.waitForSlots());
  ASSERT_TRUE(player.spin());
  // The award spin and two free spins are booked; the series goes on with its next spin.
  ASSERT_TRUE(session.runUntil([&] { return play::slotReports(session) == 3; }, 60000));
  const int left = static_cast<int>(session.stored("open.MainSlots.freeSpins").value_or(-1));
  const double balance = player.balance().value();
  probe.failFrom(1);
  EXPECT_TRUE(session.runUntil([&] { return logged(session, "The free spin is called off"); }, 10000, 10));
  session.runFor(2 * POLL);
  EXPECT_EQ(player.maths().freeSpins(), left) << "the spin is back in the series";
  EXPECT_EQ(play::slotReports(session), 3u) << "nothing of it is played";
  EXPECT_EQ(player.balance().value(), balance);
  session.copyDataFolder(killed.path());
  EXPECT_EQ(storedIn(killed.path(), "open.MainSlots.freeSpins"), left);

  probe.failFrom(std::nullopt);
  int awarded = 0, now = left;
  ASSERT_TRUE(session.runUntil([&] {
    if (player.maths().freeSpins() > now) awarded += player.maths().freeSpins() - now;
    now = player.maths().freeSpins();
    return session.slotsIdle() && !player.maths().freeSpinModeActive();
  }, 300000, 50));
  EXPECT_EQ(play::slotReports(session), 3u + static_cast<std::size_t>(left + awarded)) << "every spin left, once";
  ledger.update();
  EXPECT_TRUE(ledger.mismatches().empty()) << ledger.mismatches().front();
  EXPECT_EQ(session.stored("balance"), player.balance().value());
}

}  // namespace
}  // namespace vt
