// The slot screen offers only controls that can do what they show: short of credit for the total
// bet, SPIN and AUTO PLAY show off until the balance covers it again (a free coin bonus, a lower
// stake), and "More Games" is not shown while no address is set for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SessionPlay.h"
#include "SessionPlayer.h"
#include "games/mainslots/MainSlots.h"
#include "platform/display/SimpleButton.h"
#include "slots/AutoplayButton.h"
#include "slots/SlotButtonState.h"

namespace vt {
namespace {

constexpr Millis MINUTE = 60000;

// Whether SPIN and AUTO PLAY take the player's touches.
bool readyToPlay(GameSession& session) {
  const auto& spin = session.slots()->button(SlotButtonState::SPIN);
  const auto& autoplay = session.slots()->autoplayButton();
  return spin->enabled() && autoplay->enabled() && session.takesTouch("spin") && session.takesTouch("AutoPlayBtn");
}

bool neitherTakesTouches(GameSession& session) {
  const auto& spin = session.slots()->button(SlotButtonState::SPIN);
  const auto& autoplay = session.slots()->autoplayButton();
  return !spin->enabled() && !autoplay->enabled() && !session.takesTouch("spin") && !session.takesTouch("AutoPlayBtn");
}

// A press of either does nothing: no stake is taken, no spin and no autoplay start.
void expectPressesDoNothing(GameSession& session, SessionPlayer& player) {
  const Money balance = player.balance();
  session.click(play::SPIN.x, play::SPIN.y);
  session.click(905, 525);  // AUTO PLAY
  session.runFor(1500);
  EXPECT_TRUE(session.slotsIdle());
  EXPECT_EQ(session.slots()->autoPlaysLeft(), 0);
  EXPECT_EQ(player.balance().value(), balance.value());
}

TEST(OfferedControls, ShortOfCreditSpinAndAutoplayAreOffUntilAFreeBonusCoversTheBet) {
  // 50 cents against a total bet of 90; the last free bonus was taken five hours ago.
  GameSession session({.seed = 3,
                       .wallClockFrom = WALL_CLOCK_START,
                       .stored = {{"balance", 50},
                                  {"numBonuses", 1},
                                  {"lastBonusTime", static_cast<double>(WALL_CLOCK_START / MINUTE - 300)}}});
  SessionPlayer player(session);
  ASSERT_TRUE(player.waitForSlots());
  ASSERT_LT(player.balance().value(), player.totalBet().value());
  EXPECT_TRUE(neitherTakesTouches(session));
  expectPressesDoNothing(session, player);

  ASSERT_TRUE(session.runUntil([&] { return session.takesTouch("FreeBonusButton"); }, 5000)) << "no free bonus offer";
  ASSERT_TRUE(player.takeFreeBonus());
  ASSERT_TRUE(session.runUntil([&] { return player.balance() >= player.totalBet(); }, 6000));
  EXPECT_TRUE(session.runUntil([&] { return readyToPlay(session); }, 2000)) << "SPIN and AUTO PLAY after the bonus";
  EXPECT_TRUE(player.spin());
  EXPECT_TRUE(session.errorLines().empty()) << session.errorLines().front();
}

TEST(OfferedControls, ShortOfCreditAfterARaisedStakeTheyComeBackWithALowerOne) {
  // $1.50: the first stake step up (20 cents on 9 lines, $1.80) is more than the balance.
  GameSession session({.seed = 4, .stored = {{"balance", 150}}});
  SessionPlayer player(session);
  ASSERT_TRUE(player.waitForSlots());
  EXPECT_TRUE(readyToPlay(session));
  ASSERT_TRUE(session.press("StakeBtn"));
  session.runFor(300);
  ASSERT_GT(player.totalBet().value(), player.balance().value());
  EXPECT_TRUE(neitherTakesTouches(session));
  expectPressesDoNothing(session, player);
  ASSERT_TRUE(session.press("StakeDownButton"));
  session.runFor(300);
  EXPECT_TRUE(readyToPlay(session));
  EXPECT_TRUE(player.spin());
}

TEST(OfferedControls, MoreGamesIsNotShownWithoutAnAddress) {
  GameSession session(2);
  SessionPlayer player(session);
  ASSERT_TRUE(player.waitForSlots());
  EXPECT_EQ(session.button("InternetBtn"), nullptr) << "on the slot screen";
  EXPECT_FALSE(session.showsText("More Games"));
  ASSERT_TRUE(player.openHelp());
  ASSERT_TRUE(session.runUntil([&] { return session.currentGameName() == "SubSimpleScreen13"; }, 5000));
  session.runFor(1500);
  EXPECT_EQ(session.button("InternetBtn"), nullptr) << "on the help hub";
  EXPECT_FALSE(session.showsText("More Games"));
  // One line for each screen that leaves it out, saying why.
  const auto& lines = session.logLines();
  const auto why = [](const std::string& line) {
    return line.find("\"More Games\" button is not shown: no address is set") != std::string::npos;
  };
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), why), 2);
}

}  // namespace
}  // namespace vt
