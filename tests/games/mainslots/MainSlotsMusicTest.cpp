#include "MainSlotsFixture.h"

namespace vt::test {
namespace {

// The screen with both music loops in its catalogue.
class MainSlotsMusicTest : public MainSlotsFixture {
 protected:
  MainSlotsMusicTest() {
    auto names = ScreenAssets::applicationSet();
    names.insert("MainSlots:BackgroundSound");
    names.insert("MainSlots:FreeSpinBackSound");
    assets = std::make_shared<ScreenAssets>(names);
  }
  // The level a sound plays at, or none when it is not playing.
  std::optional<double> playing(const std::string& name) {
    const auto sound = MSoundControl::get_sound(assets->sound(name));
    if (!sound || !sound->channel()) return std::nullopt;
    return sound->volumeLevel();
  }
  bool anySpinSoundPlays() {
    for (int i = 0; i < 4; ++i)
      if (playing("SpinSound" + std::to_string(i))) return true;
    return false;
  }
};

// The background loop plays between rounds and rests from each spin's start; a free-spin series
// plays its own music instead, without spin sounds, and the background loop comes back at its end.
TEST_F(MainSlotsMusicTest, TheBackgroundLoopRestsDuringSpinsAndFreeSpinsPlayTheirOwnMusic) {
  build();
  EXPECT_EQ(playing("BackgroundSound"), ScreenMusic::BACKGND_VOLUME);
  EXPECT_EQ(playing("FreeSpinBackSound"), std::nullopt);
  queueSpin(FOUR_TWOS);
  pressSpin();
  EXPECT_EQ(playing("BackgroundSound"), std::nullopt) << "the loop stops as the spin starts";
  bool playedBeforeTheReport = false;
  for (Millis t = 0; t < 20000 && reports.empty(); t += 10) {
    sched.advance(10);
    if (reports.empty() && playing("BackgroundSound")) playedBeforeTheReport = true;
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(playedBeforeTheReport);
  runUntilIdle();
  EXPECT_EQ(playing("BackgroundSound"), ScreenMusic::BACKGND_VOLUME) << "back at idle";
  reports.clear();

  queueSpin(THREE_SCATTERS);
  pressSpin();
  runUntilReports(2, 20000);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(playing("FreeSpinBackSound"), ScreenMusic::MUSIC_VOLUME);
  EXPECT_EQ(playing("BackgroundSound"), std::nullopt);
  sched.advance(1500);  // the next free spin is under way
  ASSERT_TRUE(reels().spinning());
  EXPECT_FALSE(anySpinSoundPlays()) << "the free-spin music replaces the spin sounds";
  runUntilIdle(200000);
  EXPECT_EQ(playing("FreeSpinBackSound"), std::nullopt);
  EXPECT_EQ(playing("BackgroundSound"), ScreenMusic::BACKGND_VOLUME);

  queueSpin(LOSING);
  pressSpin();
  EXPECT_TRUE(anySpinSoundPlays()) << "paid spins have their spin sounds again";
  runUntilIdle();
  screen->stopEffects();
  EXPECT_EQ(playing("BackgroundSound"), std::nullopt) << "leaving the screen stops the music";
}

// While a free spin's win is presented the free-spin music steps back to the background level.
TEST_F(MainSlotsMusicTest, TheFreeSpinMusicStepsBackWhileAFreeSpinWinIsPresented) {
  build();
  queueSpin(THREE_SCATTERS);
  queueSpin({4, 11, 37, 3, 10}, FREE_SPIN_SET);  // a line of five in the first free spin
  pressSpin();
  runUntilReports(1, 20000);
  std::set<double> levels;
  for (Millis t = 0; t < 20000 && reports.size() < 2; t += 10) {
    sched.advance(10);
    if (const auto level = playing("FreeSpinBackSound"); level && reports.size() < 2) levels.insert(*level);
  }
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_GT(reports[1].win, 0);
  EXPECT_EQ(levels, (std::set<double>{ScreenMusic::BACKGND_VOLUME, ScreenMusic::MUSIC_VOLUME}));
  EXPECT_EQ(playing("FreeSpinBackSound"), ScreenMusic::MUSIC_VOLUME) << "back once the win display ends";
}

}  // namespace
}  // namespace vt::test
