// A won jackpot is paid once: from the moment its spin's stops are drawn the store names the pool
// it pays beside the win, holding that pool as its jackpot until the round's booking starts it
// again, and nothing written after the booking (the jackpot poll included) puts back the pool it
// paid. Wherever the run ends from the draw on, the next start pays the pool once and shows the
// jackpot starting again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameSession.h"
#include "SessionExit.h"
#include "SessionPlay.h"
#include "SessionPlayer.h"
#include "app/flow/LiveAppMaths.h"
#include "machine/MainSlotsMaths.h"
#include "shell/VantrelloMain.h"

namespace vt {
namespace {

// With a balance of $5,000, MAX BET pressed at 7500 ms and autoplay at 7800 ms, seed 19's twentieth
// spin wins the jackpot a little before 230 s.
constexpr std::uint64_t SEED = 19;
constexpr double START_BALANCE = 500000;
constexpr Millis SWEEP_FROM = 226000, SWEEP_TO = 238000, STEP = 500;
// The poll adds a little to the pool every ten seconds; over the sweep it stays far below the pool.
constexpr double DRIFT_ALLOWED = 3000;

struct Moment {
  Millis at = 0;
  bool jackpotDrawn = false;
  std::unique_ptr<SessionFolder> copy;
};

TEST(JackpotExit, ExitsSweptThroughAJackpotWinNeverKeepThePaidPool) {
  GameSession session({.seed = SEED, .stored = {{"balance", START_BALANCE}}, .echoLog = false});
  session.runTo(7500);
  session.click(play::MAX_BET.x, play::MAX_BET.y);
  session.runTo(7800);
  session.press("AutoPlayBtn");
  session.runTo(SWEEP_FROM);
  std::vector<Moment> moments;
  bool drawn = false;
  double pool = 0, balanceAtDraw = 0, totalBet = 0;
  for (Millis at = SWEEP_FROM; at <= SWEEP_TO; at += STEP) {
    session.runUntil([&] {
      const auto& maths = session.main()->appMaths()->maths();
      if (maths->decidedJackpot() && !drawn) {
        drawn = true;
        pool = maths->jackpotPaid().value();
        balanceAtDraw = maths->balance().value();
        totalBet = maths->slotTotalBet().value_or(Money::zero).value();
      }
      return false;
    }, at - session.now());
    Moment moment{at, drawn, std::make_unique<SessionFolder>()};
    session.copyDataFolder(moment.copy->path());
    moments.push_back(std::move(moment));
  }
  ASSERT_TRUE(drawn) << "the jackpot was won within the sweep";
  ASSERT_GT(pool, MainSlotsMaths::JACKPOT_RESET + 2 * DRIFT_ALLOWED);

  int afterTheDraw = 0;
  for (const Moment& moment : moments) {
    if (!moment.jackpotDrawn) continue;
    ++afterTheDraw;
    SCOPED_TRACE("killed at " + std::to_string(moment.at) + " ms");
    const double stored = storedIn(moment.copy->path(), "progressive").value_or(-1);
    const double named = storedIn(moment.copy->path(), "roundJackpot").value_or(0);
    if (named != 0) {
      EXPECT_EQ(named, pool) << "the pool the round owes";
      EXPECT_EQ(stored, pool) << "held as the store's jackpot until the booking";
    } else {
      EXPECT_GE(stored, MainSlotsMaths::JACKPOT_RESET);
      EXPECT_LT(stored, MainSlotsMaths::JACKPOT_RESET + DRIFT_ALLOWED) << "the pool paid (" << pool << ") is back";
    }
    const double balance = storedIn(moment.copy->path(), "balance").value_or(-1);
    const double owes = storedIn(moment.copy->path(), "roundOwes").value_or(0);
    const NextStart next = nextStart(moment.copy->path());
    EXPECT_EQ(next.balance, balance + owes) << "booked once";
    EXPECT_GE(next.jackpot, MainSlotsMaths::JACKPOT_RESET);
    EXPECT_LT(next.jackpot, MainSlotsMaths::JACKPOT_RESET + DRIFT_ALLOWED) << "the jackpot starts again";
    // Autoplay may take a stake or two more within the sweep.
    EXPECT_GE(next.balance, balanceAtDraw + pool - 2 * totalBet) << "the pool is paid";
  }
  EXPECT_GE(afterTheDraw, 8) << "the sweep covers the win's presentation";
}

}  // namespace
}  // namespace vt
