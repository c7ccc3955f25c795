// The real game played in this process: it starts behind its splash, shows the slot screen, plays
// a round on a press of SPIN, and a second start continues from what the first one stored.
#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"
#include "SessionPlay.h"
#include "app/game/GameBase.h"
#include "shell/VantrelloMain.h"

namespace vt {
namespace {


std::string cents(double amount) { return std::to_string(static_cast<long long>(amount)); }

TEST(SessionStart, TheSlotScreenFollowsTheSplashAndARoundIsStoredForTheNextStart) {
  SessionFolder folder;
  double balance = 0;
  {
    GameSession session({.seed = 6, .dataFolder = folder.path()});
    session.runTo(5000);
    ASSERT_NE(session.main(), nullptr);
    EXPECT_FALSE(session.started()) << "the splash shows for at least 6000 ms";

    ASSERT_TRUE(session.runUntil([&] { return session.started(); }, 5000));
    EXPECT_EQ(session.currentGameName(), "MainSlots");
    EXPECT_EQ(session.currentGame(), session.slotGame());
    EXPECT_EQ(session.stored("balance"), 20000);
    const auto loaded = session.analytics("Game Loaded");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].parameters.at("gameName"), "MainSlots");
    EXPECT_EQ(loaded[0].parameters.at("balance"), "20000");

    session.runTo(8000);
    session.click(play::SPIN.x, play::SPIN.y);
    session.runTo(20000);
    const auto ended = session.analytics("Game Ended");
    ASSERT_EQ(ended.size(), 1u);
    balance = session.stored("balance").value_or(0);
    EXPECT_EQ(cents(balance), ended[0].parameters.at("balance"));
    EXPECT_NE(balance, 20000);
  }

  GameSession second({.seed = 1, .dataFolder = folder.path()});
  ASSERT_TRUE(second.runUntil([&] { return second.started(); }, 10000));
  EXPECT_EQ(second.analytics("Game Loaded").back().parameters.at("balance"), cents(balance));
}

}  // namespace
}  // namespace vt
