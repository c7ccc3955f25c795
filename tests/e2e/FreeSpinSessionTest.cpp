// Autoplay of 50 spins on the real game, with a free-spin series on the way: the series plays its
// spins without a stake, counts them down on the status line, and books its whole win when it ends;
// autoplay counts only the paid spins and stops by itself after the fiftieth.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoundLedger.h"
#include "SessionPlayer.h"
#include "games/mainslots/MainSlots.h"
#include "slots/SlotsMaths.h"

namespace vt {
namespace {

// With this seed the second paid spin awards ten free spins.
constexpr std::uint64_t FREE_SPINS_SEED = 1;
constexpr Millis AUTOPLAY_LIMIT_MS = 30 * 60 * 1000;

// Adds a text to the list when it differs from the last one added.
void note(std::vector<std::string>& seen, const std::string& text) {
  if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
}

TEST(FreeSpinSession, AutoplayPaysFiftySpinsAndAFreeSpinSeriesRunsToItsEnd) {
  GameSession session({.seed = FREE_SPINS_SEED});
  SessionPlayer player(session);
  RoundLedger ledger(session);
  ASSERT_TRUE(player.waitForSlots());
  MainSlots& slots = *session.slots();

  ASSERT_TRUE(player.startAutoplay());
  EXPECT_EQ(slots.autoPlaysLeft(), 50);
  ASSERT_EQ(session.analytics("Auto Play Started").size(), 1u);
  EXPECT_EQ(session.analytics("Auto Play Started")[0].parameters.at("autoPlays"), "50");

  // Followed every 100 ms: the countdown, the free-spin status line, and the balance while free
  // spins are played.
  std::vector<std::string> countdown, status;
  std::vector<int> freeSpinsLeft;
  double balanceInSeries = -1;
  bool stakeTakenInSeries = false;
  const bool ended = session.runUntil(
      [&] {
        ledger.update();
        note(countdown, session.textIn(*slots.autoPlayWindow()));
        note(status, session.textIn(*slots.freeSpinMessageWindow()));
        // From the first free spin on, each one's win is added but no stake is taken.
        const int left = player.maths().freeSpins();
        if (left == 0) balanceInSeries = -1;
        if (left > 0 && (freeSpinsLeft.empty() || freeSpinsLeft.back() != left)) {
          freeSpinsLeft.push_back(left);
          if (balanceInSeries < 0 && freeSpinsLeft.size() > 1) balanceInSeries = player.balance().value();
        }
        if (balanceInSeries >= 0) {
          stakeTakenInSeries = stakeTakenInSeries || player.balance().value() < balanceInSeries;
          balanceInSeries = player.balance().value();
        }
        return session.slotsIdle() && slots.autoPlaysLeft() == 0;
      },
      AUTOPLAY_LIMIT_MS, 100);
  ASSERT_TRUE(ended) << "autoplay did not end";
  session.runFor(2000);
  ledger.update();

  // Fifty paid rounds, every one adding up, and autoplay stopped by itself.
  EXPECT_EQ(ledger.rounds(), 50);
  EXPECT_TRUE(ledger.mismatches().empty()) << ledger.mismatches().front();
  EXPECT_TRUE(session.analytics("Auto Play Stopped").empty());
  EXPECT_EQ(session.textIn(*slots.autoPlayWindow()), "");
  ASSERT_GE(countdown.size(), 3u);
  EXPECT_EQ(countdown.front(), "50");
  EXPECT_EQ(countdown.back(), "1");
  EXPECT_TRUE(std::is_sorted(countdown.rbegin(), countdown.rend(),
                             [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); }));

  // The series: ten free spins awarded, counted down to the last, played without a stake.
  const auto awarded = session.analytics("Free Spins Awarded");
  ASSERT_GE(awarded.size(), 1u);
  EXPECT_EQ(awarded[0].parameters.at("freeSpins"), "10");
  EXPECT_EQ(awarded[0].parameters.at("gameName"), "MainSlots");
  EXPECT_FALSE(stakeTakenInSeries) << "a free spin took a stake";
  ASSERT_FALSE(freeSpinsLeft.empty());
  EXPECT_EQ(freeSpinsLeft.front(), 10);
  const auto seriesWin = session.analytics("Win At Free spins End");
  ASSERT_GE(seriesWin.size(), 1u);
  const std::vector<std::string> counted = {"FREE SPINS", "9 FREE SPINS LEFT", "1 FREE SPIN LEFT.", "LAST FREE SPIN",
                                            "BONUS WIN " + dollars(std::stod(seriesWin[0].parameters.at("finalWin")))};
  auto at = status.begin();
  for (const auto& text : counted) {
    at = std::find(at, status.end(), text);
    EXPECT_NE(at, status.end()) << "the status line never showed \"" << text << "\" in its turn";
  }

  // Its whole win is booked with the round that awarded it.
  const auto& rounds = session.analytics("Game Ended");
  const auto round = std::find_if(rounds.begin(), rounds.end(), [&](const GameSession::AnalyticsEvent& e) {
    return e.parameters.at("totalWin") == seriesWin[0].parameters.at("finalWin");
  });
  EXPECT_NE(round, rounds.end()) << "no round booked the series' win " << seriesWin[0].parameters.at("finalWin");
  EXPECT_GT(std::stod(seriesWin[0].parameters.at("finalWin")), 0);
  EXPECT_EQ(session.stored("balance"), ledger.balance());
  EXPECT_TRUE(session.errorLines().empty()) << session.errorLines().front();
}

}  // namespace
}  // namespace vt
