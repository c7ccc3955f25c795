// The progressive jackpot won on the real game at the highest bet, the level rise it brings with the
// journey map of the new level, and a restart of the program that keeps the balance, the jackpot,
// the level and the volume.
#include <gtest/gtest.h>

#include <string>

#include "RoundLedger.h"
#include "SessionPlayer.h"
#include "games/mainslots/MainSlots.h"
#include "journey/JourneyMap.h"
#include "shell/VantrelloMain.h"
#include "slots/SlotsMaths.h"

namespace vt {
namespace {

// A player who has reached level 3 with $900.00: the highest bet there is $3.00 on 9 lines, which
// opens the jackpot. With this seed the fourth spin shows five jackpot symbols on a line.
constexpr std::uint64_t JACKPOT_SEED = 23;
constexpr double START_BALANCE = 90000;
constexpr double JACKPOT_RESET = 100000;
constexpr double STAKE_AT_LEVEL_3 = 300;
constexpr Millis ROUNDS_LIMIT_MS = 10 * 60 * 1000;

TEST(JackpotSession, TheJackpotRaisesTheLevelWithItsMapAndARestartKeepsWhereThePlayerWas) {
  SessionFolder folder;
  double balance = 0, jackpot = 0;
  int level = 0;
  {
    GameSession session({.seed = JACKPOT_SEED,
                         .dataFolder = folder.path(),
                         .stored = {{"balance", START_BALANCE}, {"gameLevel", 3}}});
    SessionPlayer player(session);
    RoundLedger ledger(session);
    ASSERT_TRUE(player.waitForSlots());
    MainSlots& slots = *session.slots();
    EXPECT_EQ(player.level(), 3);
    ASSERT_FALSE(slots.progressiveWindows().empty());
    const DisplayObject& jackpotWindow = *slots.progressiveWindows()[0];
    EXPECT_EQ(jackpotWindow.alpha(), 0.5) << "the jackpot is shown closed below a total bet of $10.00";

    ASSERT_TRUE(player.maxBet());
    EXPECT_EQ(player.totalBet().value(), 9 * STAKE_AT_LEVEL_3);
    EXPECT_EQ(jackpotWindow.alpha(), 1);
    ASSERT_TRUE(player.startAutoplay());

    // Until a spin pays the jackpot; its value is followed as the poll raises it.
    double jackpotBefore = player.jackpot().value();
    ASSERT_TRUE(session.runUntil(
        [&] {
          const SpinWinSummary* spin = slots.lastWin();
          if (spin && spin->progressiveTriggered) return true;
          jackpotBefore = player.jackpot().value();
          return false;
        },
        ROUNDS_LIMIT_MS, 100));
    const SpinWinSummary spin = *slots.lastWin();
    EXPECT_EQ(spin.bonusResult, "FiveJackpotSymbol");
    EXPECT_EQ(spin.progressiveWin.value(), jackpotBefore);
    EXPECT_GE(spin.progressiveWin.value(), JACKPOT_RESET);
    // Five jackpot symbols pay 250 times the line stake on top of the jackpot.
    EXPECT_GE(spin.amount.value(), spin.progressiveWin.value() + 250 * STAKE_AT_LEVEL_3);

    // The player stops autoplay while the win is presented.
    ASSERT_TRUE(player.startAutoplay());  // its "on" face stops it
    EXPECT_EQ(slots.autoPlaysLeft(), 0);

    // The round books the whole win and the jackpot starts again from its reset value; the win
    // lifts the balance past two level thresholds, and the map of the new level is shown over
    // the reels for a while.
    ledger.update();
    const int roundsBefore = ledger.rounds();
    bool jackpotReset = false, mapShown = false;
    ASSERT_TRUE(session.runUntil(
        [&] {
          ledger.update();
          jackpotReset = jackpotReset || player.jackpot().value() == JACKPOT_RESET;
          const DisplayObject* map = session.find("bgContainer");
          mapShown = mapShown || (dynamic_cast<const JourneyMap*>(map) && session.shown(*map));
          return ledger.rounds() > roundsBefore && session.slotsIdle();
        },
        60000, 100));
    EXPECT_EQ(std::stod(session.analytics("Game Ended")[roundsBefore].parameters.at("totalWin")), spin.amount.value());
    EXPECT_TRUE(ledger.mismatches().empty()) << ledger.mismatches().front();
    EXPECT_TRUE(jackpotReset);
    EXPECT_GE(player.balance().value(), 250000);
    EXPECT_EQ(player.level(), 5);
    EXPECT_EQ(session.stored("gameLevel"), 5);
    EXPECT_EQ(session.textIn(*slots.levelWindow()), "5");
    EXPECT_TRUE(mapShown || session.runUntil([&] {
      const DisplayObject* map = session.find("bgContainer");
      return map && session.shown(*map);
    }, 5000)) << "no journey map after the level rise";
    EXPECT_TRUE(session.runUntil([&] {
      const DisplayObject* map = session.find("bgContainer");
      return !map || !session.shown(*map);
    }, 10000)) << "the journey map stays over the reels";

    // Sound off, then the program is left by the back key between rounds.
    session.runFor(3000);
    session.key("S");
    EXPECT_EQ(session.stored("volume"), 0);
    ledger.update();
    balance = player.balance().value();
    jackpot = player.jackpot().value();
    level = player.level();
    EXPECT_EQ(balance, ledger.balance());
    session.key("Escape");
    EXPECT_EQ(session.exitRequested(), 0);
    EXPECT_TRUE(session.errorLines().empty()) << session.errorLines().front();
  }

  // The next start continues where the player left.
  GameSession again({.seed = 2, .dataFolder = folder.path()});
  SessionPlayer player(again);
  ASSERT_TRUE(player.waitForSlots());
  EXPECT_EQ(player.balance().value(), balance);
  EXPECT_EQ(player.level(), level);
  EXPECT_EQ(player.jackpot().value(), jackpot);
  EXPECT_FALSE(again.main()->soundOn());
  // The event file carries on from the first run's.
  const auto loaded = again.analytics("Game Loaded");
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(std::stod(loaded[1].parameters.at("balance")), balance);
  EXPECT_EQ(loaded[1].parameters.at("gameLevel"), std::to_string(level));
  // The meters count up to what was kept.
  EXPECT_TRUE(again.runUntil([&] { return again.textIn(*again.slots()->creditWindow()) == dollars(balance); }, 2000));
  EXPECT_EQ(again.textIn(*again.slots()->progressiveWindows()[0]), dollars(jackpot));
  EXPECT_EQ(again.textIn(*again.slots()->levelWindow()), std::to_string(level));
  // The sound button is built showing the sound off.
  EXPECT_NE(again.button("altSoundButton"), nullptr);
}

}  // namespace
}  // namespace vt
