// The slot screen as the player meets it: the win presentation dims the reels and lifts its
// banner away again, the round's events name the game, the last reel waits longer when free
// spins are in reach, and the sound button shows the sound's state however it was switched.
#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"
#include "SessionPlay.h"
#include "games/mainslots/MainSlots.h"
#include "games/mainslots/SlotReelEvents.h"
#include "platform/display/SimpleButton.h"
#include "slots/reels/Reel.h"

namespace vt {
namespace {

constexpr double SOUND_X = 40, SOUND_Y = 20;

// The row dimmers of the reels now drawn.
std::size_t shownDimmers(const GameSession& session) {
  return session
      .shownObjects([](const DisplayObject& object) {
        return object.blendMode() == BlendMode::Multiply && dynamic_cast<const Reel*>(object.parent());
      })
      .size();
}

// The win banner's texts that lie on the stage: the banner rests above its top edge.
std::vector<std::string> bannerTextsOnStage(const GameSession& session) {
  std::vector<std::string> texts;
  for (const auto& shown : session.shownTexts()) {
    const bool banner = shown.text.find("WIN ") != std::string::npos || shown.text.find("PAYS") != std::string::npos;
    if (banner && shown.bounds.y + shown.bounds.height > 0) texts.push_back(shown.text);
  }
  return texts;
}

TEST(SlotScreen, AWonSpinDimsTheReelsWhileItsWinShowsAndItsRoundNamesTheGame) {
  // Seed 6: the first spin wins $2.50 on one line.
  GameSession session(6);
  session.runTo(8000);
  session.click(play::SPIN.x, play::SPIN.y);
  EXPECT_TRUE(session.runUntil([&] { return shownDimmers(session) > 0; }, 8000))
      << "the cells around the winning line are dimmed";
  ASSERT_TRUE(session.runUntil([&] { return !session.analytics("Game Ended").empty(); }, 20000));
  session.runFor(3000);
  EXPECT_EQ(shownDimmers(session), 0u) << "at idle no reel is dimmed";

  const auto ended = session.analytics("Game Ended");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].parameters.at("gameName"), "MainSlots");
  EXPECT_EQ(ended[0].parameters.at("totalWin"), "250");
}

TEST(SlotScreen, TheWinBannerRisesAwayWhenSpinsFollowEachOtherDuringItsHold) {
  // Seed 1, SPIN pressed every 300 ms: rounds start while the banner of the last one still holds.
  GameSession session(1);
  session.runTo(8000);
  while (session.now() < 60000) {
    session.click(play::SPIN.x, play::SPIN.y);
    session.runFor(300);
  }
  ASSERT_GE(session.analytics("Game Ended").size(), 5u);
  std::size_t wins = 0;
  for (const auto& ended : session.analytics("Game Ended")) wins += ended.parameters.at("totalWin") != "0";
  ASSERT_GE(wins, 2u) << "the banner came down during the session";
  session.runFor(20000);
  EXPECT_EQ(bannerTextsOnStage(session), std::vector<std::string>{}) << "long after the last round";
}

TEST(SlotScreen, TheLastReelWaitsLongerWhenFreeSpinsAreInReach) {
  // Seed 1 under autoplay: the first spin lands without anticipation, the second shows scatters
  // on reels 1 to 3 and its last reel spins on for the long wait.
  GameSession session(1);
  ASSERT_TRUE(session.runUntil([&] { return session.started(); }, 10000));
  auto* slots = dynamic_cast<MainSlots*>(session.slotGame());
  ASSERT_NE(slots, nullptr);
  std::vector<std::vector<Millis>> landings;
  slots->reels()->addEventListener(ReelLandedEvent::FINISHED_BOUNCE, [&](Event& e) {
    if (e.as<ReelLandedEvent>().reel() == 0) landings.emplace_back();
    landings.back().push_back(session.now());
  }, {&landings, "landed"});
  session.runTo(7500);
  session.click(905, 525);  // autoplay
  ASSERT_TRUE(session.runUntil([&] { return landings.size() >= 2 && landings[1].size() == 5; }, 20000));
  slots->reels()->removeListenersOf(&landings);
  const auto lastGap = [](const std::vector<Millis>& spin) { return spin[4] - spin[3]; };
  EXPECT_LT(lastGap(landings[0]), 1000) << "the normal pace";
  EXPECT_GE(lastGap(landings[1]), 1600) << "the long wait before the last reel";
}

TEST(SlotScreen, TheSoundButtonShowsTheSoundStateWhetherTheKeyOrTheButtonSwitchedIt) {
  SessionFolder folder;
  GameSession session(1, folder.path());
  ASSERT_TRUE(session.runUntil([&] { return session.started(); }, 10000));
  auto* slots = dynamic_cast<MainSlots*>(session.slotGame());
  ASSERT_NE(slots, nullptr);
  const SimpleButton& toggle = *slots->soundToggle();
  const DisplayObjectPtr soundOn = toggle.upState(), soundOff = toggle.downState();

  session.key("S");
  EXPECT_EQ(session.stored("volume"), 0);
  EXPECT_EQ(toggle.upState(), soundOff) << "the key switched the sound off";

  session.click(SOUND_X, SOUND_Y);
  session.runFor(500);
  EXPECT_EQ(session.stored("volume"), 1);
  EXPECT_EQ(toggle.upState(), soundOn) << "the button switched it on again";

  session.click(SOUND_X, SOUND_Y);
  session.runFor(500);
  session.key("S");
  EXPECT_EQ(session.stored("volume"), 1);
  EXPECT_EQ(toggle.upState(), soundOn) << "off by the button, on by the key";
  EXPECT_EQ(toggle.downState(), soundOff);
}

}  // namespace
}  // namespace vt
