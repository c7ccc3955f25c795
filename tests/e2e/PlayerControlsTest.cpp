// What the player's touches and keys do away from the reels: the gamble takes no card once its
// result shows, the back key keeps working through the help pages, and a start in the background
// opens one analytics session at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameSession.h"
#include "SessionPlay.h"

namespace vt {
namespace {


std::size_t logLinesWith(const GameSession& session, const std::string& part) {
  const auto& lines = session.logLines();
  const auto has = [&](const std::string& line) { return line.find(part) != std::string::npos; };
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), has));
}

TEST(PlayerControls, NoGambleCardTakesATouchOnceTheResultShows) {
  // Seed 6, gamble on: the first spin's $2.50 goes to the gamble, whose first card wins.
  GameSession session(6);
  session.runTo(7500);
  session.click(900, 105);
  session.runTo(8000);
  session.click(play::SPIN.x, play::SPIN.y);
  session.runTo(18000);
  ASSERT_EQ(session.currentGameName(), "SubAdvancedPick3");
  session.click(140, 274);
  session.runTo(22000);
  ASSERT_TRUE(session.showsText("X2"));
  session.click(80, 520);  // Collect
  session.runFor(300);
  ASSERT_TRUE(session.showsText("YOU WIN"));

  for (double x : {370.0, 594.0, 830.0}) session.click(x, 274);  // the cards still face down
  const auto over = [&] { return session.currentGameName() == "MainSlots" || session.showsText("Bad Luck"); };
  ASSERT_TRUE(session.runUntil(over, 5000));
  EXPECT_EQ(session.currentGameName(), "MainSlots") << "a card turned under the result";
  EXPECT_EQ(logLinesWith(session, "refused"), 0u) << "the touches never reached the gamble's rules";
  EXPECT_EQ(session.stored("balance"), 20410) << "the collected double";
}

TEST(PlayerControls, TheBackKeyWorksOnTheHelpPagesAfterOtherKeysAndAfterAnEarlierBack) {
  GameSession session(5);
  session.runTo(8000);
  session.click(70, 525);  // MAP / HELP: the hub
  session.runFor(1500);
  ASSERT_EQ(session.currentGameName(), "SubSimpleScreen13");
  // The hub's back key leads to the hub itself, every time.
  for (int press = 1; press <= 2; ++press) {
    session.key("Back");
    session.runFor(500);
    EXPECT_EQ(logLinesWith(session, "SubSimpleScreen13 Game Finished with BackKey"), static_cast<std::size_t>(press));
  }
  session.click(70, 525);  // the story page
  session.runFor(1500);
  session.click(880, 520);  // its next button: the first help page
  session.runFor(1500);
  session.click(880, 520);  // the second help page
  session.runFor(1500);
  ASSERT_EQ(session.currentGameName(), "SubSimpleScreen5");

  session.key("S");
  session.key("V");
  session.key("Back");
  session.runFor(1000);
  EXPECT_EQ(session.currentGameName(), "SubSimpleScreen4") << "back one page after other keys";
  session.key("Back");
  session.runFor(1000);
  EXPECT_EQ(session.currentGameName(), "MainSlots");
  EXPECT_FALSE(session.exitRequested());
}

TEST(PlayerControls, AStartInTheBackgroundOpensOneAnalyticsSessionAtATime) {
  GameSession session(1);
  session.runTo(2000);
  session.deactivate();
  ASSERT_TRUE(session.runUntil([&] { return session.started(); }, 15000));
  session.runFor(2000);
  session.activate();
  session.runFor(2000);
  session.deactivate();
  session.runFor(1000);
  session.activate();
  session.runFor(1000);
  session.close();
  bool open = false;
  int sessions = 0;
  std::vector<std::string> outside;
  for (const auto& event : session.analytics()) {
    if (event.name == "sessionStart") {
      EXPECT_FALSE(open) << "a session starts while one is open (session " << sessions << ")";
      open = true;
      ++sessions;
    } else if (event.name == "sessionEnd") {
      EXPECT_TRUE(open) << "a session ends that is not open (after session " << sessions << ")";
      open = false;
    } else if (!open) {
      outside.push_back(event.name);
    }
  }
  EXPECT_EQ(sessions, 3) << "the first game's, then one per activation";
  EXPECT_EQ(outside, std::vector<std::string>{}) << "events outside a session";
}

}  // namespace
}  // namespace vt
