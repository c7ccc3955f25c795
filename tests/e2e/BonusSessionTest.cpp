// The two bonus games of the real game, played by touch: the 'ZUV OVOD URO' pick bonus from the
// spin that triggers it to the hand-back of its win to the slot screen, and the 'DOUBLE OR
// NOTHING' gamble (switched on) won once and lost once.
#include <gtest/gtest.h>

#include <string>

#include "RoundLedger.h"
#include "SessionPlayer.h"
#include "games/mainslots/MainSlots.h"
#include "games/pick2/SubAdvancedPick2.h"
#include "games/pick3/SubAdvancedPick3.h"
#include "platform/display/SimpleButton.h"
#include "superpick/AdvPickMaths.h"

namespace vt {
namespace {

// With this seed the sixth paid spin shows three bonus symbols.
constexpr std::uint64_t PICK_BONUS_SEED = 16;
// With this seed the sixth round wins $10.00, which the first card doubles; the eighth round's
// pick bonus is gambled and the first card loses it.
constexpr std::uint64_t GAMBLE_SEED = 3;
constexpr Millis ROUNDS_LIMIT_MS = 10 * 60 * 1000;
constexpr Millis SCREEN_LIMIT_MS = 60000;

long long cents(const GameSession::AnalyticsEvent& event, const std::string& key) {
  return std::stoll(event.parameters.at(key));
}

TEST(BonusSession, ThePickBonusFromItsTriggerToTheHandBackOfItsWin) {
  GameSession session({.seed = PICK_BONUS_SEED});
  SessionPlayer player(session);
  RoundLedger ledger(session);
  ASSERT_TRUE(player.waitForSlots());
  ASSERT_TRUE(player.startAutoplay());
  ASSERT_TRUE(session.runUntil([&] { return player.bonus() != nullptr; }, ROUNDS_LIMIT_MS, 100));
  ledger.update();
  const int roundsBefore = ledger.rounds();

  // The trigger: three or more bonus symbols, and the bonus staked with the round's total bet.
  ASSERT_NE(session.slots()->lastWin(), nullptr);
  const SpinWinSummary spin = *session.slots()->lastWin();
  EXPECT_TRUE(spin.bonusResult.ends_with("BonusSymbol")) << spin.bonusResult;
  const auto started = session.analytics("new Bonus Game");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].parameters.at("gameName"), "SubAdvancedPick2");
  EXPECT_EQ(cents(started[0], "bonusStake"), 90);
  EXPECT_EQ(session.currentGameName(), "SubAdvancedPick2");

  // Four items hide their prizes; three are picked, counted down on the screen.
  SubAdvancedPick2& bonus = *player.bonus();
  const std::shared_ptr<AdvPickMaths> picks = bonus.pickMaths();
  EXPECT_EQ(bonus.items().size(), 4u);
  EXPECT_TRUE(session.showsText("PICKS LEFT"));
  ASSERT_TRUE(session.runUntil([&] { return session.textIn(*bonus.picksLeftWindow()) == "3"; }, 5000));
  for (int pick = 1; pick <= 3; ++pick) {
    ASSERT_TRUE(session.runUntil([&] { return player.pickBonusItem() && picks->clicked() == pick; }, 20000, 250))
        << "pick " << pick << " was not taken";
    EXPECT_TRUE(session.runUntil(
        [&] { return session.textIn(*bonus.picksLeftWindow()) == std::to_string(3 - pick); }, 10000));
  }

  // The end window shows the bonus win, then play goes back to the reels with it.
  const Money bonusWin = picks->finalWin();
  EXPECT_EQ(bonusWin.value(), picks->stake().value() * picks->winTimes());
  ASSERT_TRUE(session.runUntil([&] { return session.showsText("ZUV OVOD URO BONUS !"); }, 20000));
  EXPECT_EQ(session.textIn(*bonus.winningsWindow()), dollars(bonusWin.value()));
  ASSERT_TRUE(session.runUntil([&] { return session.currentGame() == session.slotGame(); }, SCREEN_LIMIT_MS));

  // The round books the spin's win and the bonus win together.
  const Money total = spin.amount + bonusWin;
  ASSERT_TRUE(session.runUntil([&] { return session.showsText("TOTAL WIN " + dollars(total.value())); }, 10000));
  ASSERT_TRUE(session.runUntil([&] { ledger.update(); return ledger.rounds() == roundsBefore + 1; }, 20000));
  const auto ended = session.analytics("Game Ended").back();
  EXPECT_EQ(cents(ended, "totalWin"), static_cast<long long>(total.value()));
  EXPECT_TRUE(ledger.mismatches().empty()) << ledger.mismatches().front();
  EXPECT_EQ(session.stored("balance"), ledger.balance());
  const std::string shownBalance = dollars(ledger.balance());
  EXPECT_TRUE(session.runUntil([&] { return session.textIn(*session.slots()->creditWindow()) == shownBalance; }, 2000));
  EXPECT_GT(session.slots()->autoPlaysLeft(), 0) << "autoplay goes on after the bonus";
  EXPECT_TRUE(session.errorLines().empty()) << session.errorLines().front();
}

// Plays the gamble on show: `cards` cards turned (as long as it lasts), then Collect.
void playGamble(GameSession& session, SessionPlayer& player, int cards) {
  const std::shared_ptr<AdvPickMaths> picks = player.gamble()->pickMaths();
  for (int card = 1; card <= cards && !picks->gameOver(); ++card)
    ASSERT_TRUE(session.runUntil([&] { return player.turnCard() && picks->clicked() == card; }, 20000, 250))
        << "card " << card << " was not turned";
  if (!picks->gameOver()) {
    ASSERT_TRUE(session.runUntil([&] { return player.collect(); }, 20000, 250));
  }
  ASSERT_TRUE(session.runUntil([&] { return session.currentGame() == session.slotGame(); }, SCREEN_LIMIT_MS));
}

TEST(BonusSession, TheGambleSwitchedOnIsWonOnceAndLostOnce) {
  GameSession session({.seed = GAMBLE_SEED});
  SessionPlayer player(session);
  RoundLedger ledger(session);
  ASSERT_TRUE(player.waitForSlots());
  ASSERT_FALSE(session.slots()->gambleEnabled());
  ASSERT_TRUE(player.switchGamble());
  ASSERT_TRUE(session.slots()->gambleEnabled());
  ASSERT_TRUE(player.startAutoplay());

  // A round of at least twice the total bet goes to the gamble, staking the round's win.
  ASSERT_TRUE(session.runUntil([&] { return player.gamble() != nullptr; }, ROUNDS_LIMIT_MS, 100));
  ledger.update();
  const double before = ledger.balance();
  const auto wonStart = session.analytics("new Bonus Game").back();
  EXPECT_EQ(wonStart.parameters.at("gameName"), "SubAdvancedPick3");
  const long long staked = cents(wonStart, "bonusStake");
  EXPECT_GE(staked, 2 * 90);
  const std::shared_ptr<AdvPickMaths> won = player.gamble()->pickMaths();
  EXPECT_EQ(won->stake().value(), staked);
  playGamble(session, player, 1);
  if (HasFatalFailure()) return;
  EXPECT_EQ(won->numWins(), 1) << "the first card of this seed doubles the win";
  ASSERT_TRUE(session.runUntil([&] { ledger.update(); return ledger.balance() != before; }, 20000));
  EXPECT_EQ(cents(session.analytics("Game Ended").back(), "totalWin"), 2 * staked);
  EXPECT_EQ(ledger.balance(), before - 90 + 2 * staked);

  // A later round's gamble (on the pick bonus's win) loses the whole round's win.
  ASSERT_TRUE(session.runUntil(
      [&] {
        if (player.bonus()) player.pickBonusItem();
        return player.gamble() != nullptr && player.gamble()->pickMaths() != won;
      },
      ROUNDS_LIMIT_MS, 250));
  ledger.update();
  const double beforeLoss = ledger.balance();
  const std::shared_ptr<AdvPickMaths> lost = player.gamble()->pickMaths();
  playGamble(session, player, 1);
  if (HasFatalFailure()) return;
  EXPECT_EQ(lost->numWins(), 0) << "the first card of this gamble loses";
  EXPECT_LT(lost->finalWin().value(), 0);
  ASSERT_TRUE(session.runUntil([&] { ledger.update(); return ledger.balance() != beforeLoss; }, 20000));
  EXPECT_EQ(cents(session.analytics("Game Ended").back(), "totalWin"), 0);
  EXPECT_EQ(ledger.balance(), beforeLoss - 90);

  EXPECT_TRUE(ledger.mismatches().empty()) << ledger.mismatches().front();
  EXPECT_EQ(session.stored("balance"), ledger.balance());
  EXPECT_TRUE(session.errorLines().empty()) << session.errorLines().front();
}

}  // namespace
}  // namespace vt
