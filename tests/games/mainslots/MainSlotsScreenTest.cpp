/*
 * Drives the machine's screen through its controls and through events on its maths, then checks
 * the layering, the bet limits, the jackpot blink and the gamble switch. A test that needs another
 * set of pictures replaces the fixture's assets before build(), because the set decides which
 * controls exist. Input takes two routes: pointer presses on a stage, which must find the control
 * by position, and the fixture's click on a control. Results are read back from the screen and
 * from the maths behind it.
 */
#include "MainSlotsFixture.h"
#include "app/events/ProgressiveAlert.h"
#include "platform/display/Stage.h"

namespace vt::test {
namespace {

using MainSlotsScreenTest = MainSlotsFixture;

// The player's presses arrive as pointer input on the stage: each control must take them.
TEST_F(MainSlotsScreenTest, PointerPressesOnTheStageReachTheControls) {
  // One press at a point in stage coordinates; the predicate is checked right after the release,
  // before the scheduler advances.
  struct Case {
    const char* what;
    double x, y;
    std::function<bool(MainSlots&)> happened;
  };
  // The expected values follow from the opening bet of 9 lines at a stake of 10: one line more
  // wraps to 1, one stake step gives 20, and the maximum is 9 lines at 100, so 900.
  const std::vector<Case> cases = {
      {"spin", 700, 520, [](MainSlots& s) { return !s.isIdle(); }},
      {"lines up", 330, 460, [](MainSlots& s) { return s.slotsMaths()->lines() == 1; }},
      {"stake up", 420, 545, [](MainSlots& s) { return s.slotsMaths()->stake().value() == 20; }},
      {"max bet", 495, 460, [](MainSlots& s) { return s.slotsMaths()->totalBet().value() == 900; }},
      {"autoplay", 870, 500, [](MainSlots& s) { return s.autoPlaysLeft() == 50; }},
      {"gamble toggle", 860, 80, [](MainSlots& s) { return s.gambleEnabled(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    build();
    auto stage = std::make_shared<Stage>();
    stage->addChild(screen);
    // Queued for all cases, though only some presses start a spin; the clear at the end of the
    // loop keeps unused stops out of the next case.
    queueSpin(LOSING);
    stage->dispatchPointer(c.x, c.y, Stage::Pointer::Down);
    stage->dispatchPointer(c.x, c.y, Stage::Pointer::Up);
    EXPECT_TRUE(c.happened(*screen));
    sched.advance(SlotsMaths::FAKE_BET_DELAY);  // a started spin draws its stops before the next case
    stage->removeChild(screen);
    screen->dispose();
    screen.reset();
    draws.clear();
  }
}

TEST_F(MainSlotsScreenTest, TheBackgroundLiesUnderEverythingAndTheBannerAboveTheMeters) {
  build();
  // Index 1 leaves only index 0 below the reels, and a higher index is drawn over a lower one.
  EXPECT_EQ(screen->getChildIndex(screen->reels()->view()), 1) << "the reels sit right above the background";
  const int spin = screen->getChildIndex(screen->button(SlotButtonState::SPIN));
  EXPECT_LT(screen->getChildIndex(screen->soundToggle()), spin);
  EXPECT_LT(screen->getChildIndex(screen->gambleToggle()), spin);
  EXPECT_LT(spin, screen->getChildIndex(screen->creditWindow()));
  EXPECT_LT(screen->getChildIndex(screen->fixedWinWindow()), screen->getChildIndex(screen->winWindow()));
  EXPECT_FALSE(screen->winWindow()->visible()) << "the banner waits hidden";
  EXPECT_FALSE(screen->button(SlotButtonState::FREEBONUS)->visible()) << "no free bonus on offer yet";
}

TEST_F(MainSlotsScreenTest, AMissingBackgroundIsFatalAndMissingOptionalPicturesAreLeftOut) {
  auto names = ScreenAssets::applicationSet();
  names.erase("MainSlots:Background");
  assets = std::make_shared<ScreenAssets>(names);
  EXPECT_THROW(build(), FatalError);

  // Starting again from the full set brings the background back, so only optional names are absent
  // here.
  names = ScreenAssets::applicationSet();
  for (const char* n : {"MainSlots:WinWindow", "MainSlots:FixedWinWindow", "MainSlots:AutoPlayOn",
                        "MainSlots:StakeDownButton", "MainSlots:FreeSpinMessageWindow", "MainSlots:SpinSound2"})
    names.erase(n);
  assets = std::make_shared<ScreenAssets>(names);
  build();
  EXPECT_FALSE(screen->winWindow());
  EXPECT_FALSE(screen->autoplayButton()) << "autoplay needs all three faces";
  EXPECT_FALSE(screen->autoPlayWindow());
  // A winning round must still run to its report without the win windows and with one spin sound
  // fewer.
  playRound(FOUR_TWOS);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].win, 400);
}

// With a stake-down button the stake stops at its ends; lines always wrap without a lines-down one.
TEST_F(MainSlotsScreenTest, StakeStopsAtItsEndsAndLinesWrap) {
  build();
  const auto& betUp = screen->button(SlotButtonState::BET_UP);
  const auto& betDown = screen->button(SlotButtonState::BET_DOWN);
  EXPECT_FALSE(betDown->enabled()) << "at the smallest stake";
  std::vector<double> stakes;
  // From 10, five clicks reach 100; the sixth shows that the stake holds there and does not wrap
  // to 10.
  for (int i = 0; i < 6; ++i) {
    click(betUp);
    stakes.push_back(maths().stake().value());
  }
  EXPECT_EQ(stakes, (std::vector<double>{20, 30, 40, 50, 100, 100}));
  EXPECT_FALSE(betUp->enabled()) << "at the level's largest stake";
  EXPECT_TRUE(betDown->enabled());
  std::vector<int> lines;
  for (int i = 0; i < 2; ++i) {
    click(screen->button(SlotButtonState::LINES_UP));
    lines.push_back(maths().lines());
  }
  EXPECT_EQ(lines, (std::vector<int>{1, 2})) << "9 lines wrap to 1";
}

// A lines-down button steps the lines down and holds them at both ends instead of wrapping.
TEST_F(MainSlotsScreenTest, ALinesDownButtonStepsDownAndStopsTheWrap) {
  auto names = ScreenAssets::applicationSet();
  names.insert({"MainSlots:LinesDownButton", "MainSlots:altLLinesDownButton"});
  assets = std::make_shared<ScreenAssets>(names);
  build();
  const auto& up = screen->button(SlotButtonState::LINES_UP);
  const auto& down = screen->button(SlotButtonState::LINES_DOWN);
  ASSERT_TRUE(down);
  EXPECT_EQ(maths().lines(), 9);
  EXPECT_FALSE(up->enabled()) << "at the level's most lines";
  click(up);
  EXPECT_EQ(maths().lines(), 9) << "held at the most";
  std::vector<int> lines;
  // Eight clicks lead from 9 lines to 1, and the ninth tests the lower end.
  for (int i = 0; i < 9; ++i) {
    click(down);
    lines.push_back(maths().lines());
  }
  EXPECT_EQ(lines, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 1})) << "held at one line";
  EXPECT_FALSE(down->enabled());
  EXPECT_TRUE(up->enabled());
  click(up);
  EXPECT_EQ(maths().lines(), 2);
  EXPECT_EQ(maths().totalBet().value(), 2 * maths().stake().value());
}

// A jackpot alert blinks the named window 15 times (120 ms shown, 80 ms hidden) and a stop ends it
// at once at its own opacity; an index without a window is ignored.
TEST_F(MainSlotsScreenTest, AJackpotAlertBlinksItsWindowUntilDoneOrStopped) {
  build();
  ASSERT_FALSE(screen->progressiveWindows().empty());
  const auto& window = *screen->progressiveWindows()[0];
  // The window's own opacity is the reference, so any other value counts as hidden.
  const double shownAlpha = window.alpha();
  auto alpha = [&] { return window.alpha() == shownAlpha ? 1.0 : 0.0; };
  auto hiddenTimeOver = [&](Millis span) {
    Millis hidden = 0;
    // Samples before each 10 ms step, so a hidden phase of 80 ms adds eight samples.
    for (Millis t = 0; t < span; t += 10) {
      if (alpha() == 0) hidden += 10;
      sched.advance(10);
    }
    return hidden;
  };
  for (int index : {-1, 5}) maths().dispatchEvent(ProgressiveAlert(index, ""));
  EXPECT_EQ(hiddenTimeOver(1000), 0);

  maths().dispatchEvent(ProgressiveAlert(0, ""));
  EXPECT_EQ(hiddenTimeOver(200), 80) << "one cycle";
  // With the cycle already measured, 2800 ms holds fourteen more of 200 ms, which completes the
  // fifteen at 3000 ms.
  EXPECT_EQ(hiddenTimeOver(2800), 14 * 80) << "the other fourteen";
  EXPECT_EQ(hiddenTimeOver(1000), 0) << "done, shown";
  EXPECT_EQ(window.alpha(), shownAlpha);

  maths().dispatchEvent(ProgressiveAlert(0, ""));
  // 50 ms lies within the first shown phase, so a blink that went on would hide the window from
  // 120 ms and show up in the count below.
  sched.advance(50);
  maths().dispatchEvent(ProgressiveAlert(0, "", false));
  EXPECT_EQ(window.alpha(), shownAlpha);
  EXPECT_EQ(hiddenTimeOver(1000), 0) << "stopped";
}

TEST_F(MainSlotsScreenTest, TheGambleToggleFlipsAndSwapsItsPictures) {
  build();
  const auto toggle = screen->gambleToggle();
  // Kept to prove that the second click restores this very picture, not merely a different one
  // from the switched-on state.
  const auto up = toggle->upState();
  click(toggle);
  EXPECT_TRUE(screen->gambleEnabled());
  EXPECT_NE(toggle->upState(), up);
  click(toggle);
  EXPECT_FALSE(screen->gambleEnabled());
  EXPECT_EQ(toggle->upState(), up);
}

}  // namespace
}  // namespace vt::test
