// The real game's pages and keys: MAP / HELP through the hub and every help and story page and back
// to the reels, by buttons and by the back key; the sound switched by the "S" key and by its
// button; and the back key on the reels leaving the program with everything stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoundLedger.h"
#include "SessionPlayer.h"
#include "app/game/GameBase.h"
#include "games/mainslots/MainSlots.h"
#include "platform/display/SimpleButton.h"
#include "platform/sound/SoundMixer.h"
#include "screens/SimpleScreen.h"
#include "journey/JourneyMap.h"
#include "shell/VantrelloMain.h"

namespace vt {
namespace {

constexpr Millis PAGE_LIMIT_MS = 5000;

// Until the step's page is on show, then a press on its button once that takes touches.
::testing::AssertionResult leavePage(GameSession& session, SessionPlayer& player, const HelpStep& step) {
  if (!session.runUntil([&] { return player.page() && session.currentGameName() == step.page; }, PAGE_LIMIT_MS))
    return ::testing::AssertionFailure() << step.page << " is not shown, but " << session.currentGameName();
  if (!session.showsText(step.shows)) return ::testing::AssertionFailure() << step.page << " lacks " << step.shows;
  if (!session.runUntil([&] { return session.press(step.next); }, PAGE_LIMIT_MS, 100))
    return ::testing::AssertionFailure() << step.next << " of " << step.page << " takes no touch";
  return ::testing::AssertionSuccess();
}

bool backOnTheReels(GameSession& session) {
  return session.runUntil([&] { return session.slotsIdle(); }, PAGE_LIMIT_MS);
}

TEST(ControlsSession, MapAndHelpLeadThroughEveryPageAndBack) {
  GameSession session({.seed = 2});
  SessionPlayer player(session);
  ASSERT_TRUE(player.waitForSlots());
  const double balance = player.balance().value();

  // The hub: the journey map of the player's level, the balance, the way on.
  ASSERT_TRUE(player.openHelp());
  EXPECT_EQ(session.analytics("Show Help").size(), 1u);
  ASSERT_TRUE(session.runUntil([&] { return player.page() != nullptr; }, PAGE_LIMIT_MS));
  EXPECT_EQ(session.currentGameName(), "SubSimpleScreen13");
  ASSERT_FALSE(player.page()->journeyMaps().empty());
  EXPECT_TRUE(session.shown(*player.page()->journeyMaps()[0]));
  EXPECT_TRUE(session.runUntil([&] { return session.showsText(dollars(balance)); }, 2000));

  for (const HelpStep& step : helpWalk()) ASSERT_TRUE(leavePage(session, player, step));
  ASSERT_TRUE(backOnTheReels(session));
  EXPECT_EQ(player.balance().value(), balance) << "the pages change no money";

  // The hub's own way back, then the back key from page to page down to the reels.
  ASSERT_TRUE(player.openHelp());
  ASSERT_TRUE(leavePage(session, player, {"SubSimpleScreen13", "MORE HELP", "Button3_Up"}));
  ASSERT_TRUE(backOnTheReels(session));
  ASSERT_TRUE(player.openHelp());
  for (const HelpStep& step : {helpWalk()[0], helpWalk()[1], helpWalk()[2]})
    ASSERT_TRUE(leavePage(session, player, step));
  ASSERT_TRUE(session.runUntil([&] { return session.currentGameName() == "SubSimpleScreen5"; }, PAGE_LIMIT_MS));
  session.runFor(500);
  session.key("Back");
  ASSERT_TRUE(session.runUntil([&] { return session.currentGameName() == "SubSimpleScreen4"; }, PAGE_LIMIT_MS));
  session.runFor(500);
  session.key("Back");
  ASSERT_TRUE(backOnTheReels(session));
  EXPECT_EQ(session.exitRequested(), std::nullopt) << "the back key on a page leaves the page, not the program";

  // And a round plays as before.
  ASSERT_TRUE(player.playRound());
  EXPECT_TRUE(session.errorLines().empty()) << session.errorLines().front();
}

TEST(ControlsSession, SoundGoesOffAndOnByKeyAndByButton) {
  GameSession session({.seed = 2});
  SessionPlayer player(session);
  ASSERT_TRUE(player.waitForSlots());
  const VantrelloMain& application = *session.main();
  auto volume = [] { return SoundMixer::installed()->volume(); };
  ASSERT_TRUE(application.soundOn());
  EXPECT_EQ(volume(), 1);
  SimpleButton* button = session.button("SoundButton");
  ASSERT_NE(button, nullptr);
  const DisplayObjectPtr soundOnFace = button->upState(), soundOffFace = button->downState();

  // The key switches the sound, and the button's picture follows.
  session.key("S");
  EXPECT_FALSE(application.soundOn());
  EXPECT_EQ(volume(), 0);
  EXPECT_EQ(GameBase::currentSoundLevel(), 0);
  EXPECT_EQ(session.stored("volume"), 0);
  EXPECT_EQ(button->upState(), soundOffFace);
  session.key("S");
  EXPECT_TRUE(application.soundOn());
  EXPECT_EQ(volume(), 1);
  EXPECT_EQ(session.stored("volume"), 1);
  EXPECT_EQ(button->upState(), soundOnFace);

  // The button switches the sound and shows its other face.
  ASSERT_TRUE(session.press("SoundButton"));
  EXPECT_FALSE(application.soundOn());
  EXPECT_EQ(volume(), 0);
  EXPECT_EQ(session.stored("volume"), 0);
  EXPECT_EQ(button->upState(), soundOffFace);
  ASSERT_TRUE(session.press("SoundButton"));
  EXPECT_TRUE(application.soundOn());
  EXPECT_EQ(volume(), 1);
  EXPECT_EQ(session.stored("volume"), 1);
  EXPECT_EQ(button->upState(), soundOnFace);
}

TEST(ControlsSession, TheBackKeyOnTheReelsLeavesWithEverythingStored) {
  GameSession session({.seed = 2});
  SessionPlayer player(session);
  RoundLedger ledger(session);
  ASSERT_TRUE(player.waitForSlots());
  ASSERT_TRUE(player.playRound());
  ASSERT_TRUE(player.playRound());
  session.runFor(3000);
  ledger.update();

  session.key("Escape");
  ASSERT_EQ(session.exitRequested(), 0);
  const auto exit = session.analytics("Game Exit");
  ASSERT_EQ(exit.size(), 1u);
  EXPECT_EQ(std::stod(exit[0].parameters.at("balance")), ledger.balance());
  EXPECT_EQ(session.analytics().back().name, "sessionEnd");
  EXPECT_EQ(session.stored("balance"), ledger.balance());
  EXPECT_EQ(session.stored("progressive"), player.jackpot().value());
  // Nothing runs on once the program has asked to leave.
  const Millis at = session.now();
  session.runFor(5000);
  EXPECT_EQ(session.now(), at);
  EXPECT_TRUE(session.errorLines().empty()) << session.errorLines().front();
}

}  // namespace
}  // namespace vt
