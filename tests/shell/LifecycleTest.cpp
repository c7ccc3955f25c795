#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/flow/LiveAppMaths.h"
#include "app/log/Loging.h"
#include "shell/ShellFixture.h"
#include "platform/display/MouseEvent.h"

namespace vt::shelltest {
namespace {

int count(const ShellRig& rig, const std::string& kind) {
  const auto& calls = rig.analytics->calls();
  return static_cast<int>(std::ranges::count_if(calls, [&](const auto& call) { return call.kind == kind; }));
}

void pressOnStage(ShellRig& rig, unsigned charCode) {
  KeyboardEvent press(KeyboardEvent::KEY_DOWN, charCode, 0);
  rig.stage->dispatchEvent(press);
}

// Deactivation and activation, in play, with the stored volume deciding whether sound returns.
struct LifecycleCase {
  const char* name;
  double storedVolume;
  bool soundBack;
};

class LifecycleInPlayTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleInPlayTest, DeactivateMutesAndSlowsActivateRestores) {
  const auto c = GetParam();
  ShellOptions options;
  options.stored = {{"balance", 20000}, {"volume", c.storedVolume}};
  ShellRig rig(options);
  rig.startAndPlay();
  rig.lifecycle.notify(AppLifecycle::DEACTIVATE);
  EXPECT_DOUBLE_EQ(rig.mixer.volume(), 0);
  EXPECT_FALSE(rig.main->soundOn());
  EXPECT_DOUBLE_EQ(rig.stage->frameRate(), 0.25);
  EXPECT_FALSE(rig.lifecycle.keepAwake());
  EXPECT_EQ(rig.events().back(), "Game Disable{balance=20000,gameLevel=1,gameName=MainSlots}");
  EXPECT_EQ(rig.store->flushed().at("volume"), c.storedVolume) << "deactivation does not save the volume";

  rig.lifecycle.notify(AppLifecycle::ACTIVATE);
  EXPECT_EQ(rig.main->soundOn(), c.soundBack) << c.name;
  EXPECT_DOUBLE_EQ(rig.mixer.volume(), c.soundBack ? 1 : 0);
  EXPECT_DOUBLE_EQ(rig.stage->frameRate(), 30);
  EXPECT_TRUE(rig.lifecycle.keepAwake());
  EXPECT_EQ(rig.events().back(), "Game Enabled{balance=20000,gameLevel=1,gameName=MainSlots}");
  EXPECT_EQ(count(rig, "startSession"), 2);
  EXPECT_EQ(count(rig, "endSession"), 1);
}

INSTANTIATE_TEST_SUITE_P(Volumes, LifecycleInPlayTest,
                         ::testing::Values(LifecycleCase{"stored volume 1", 1, true},
                                           LifecycleCase{"stored volume 0", 0, false}));

TEST(LifecycleTest, NoticesDuringTheSplashNeitherStartThePollNorASession) {
  ShellRig rig;
  rig.start();
  rig.sched.advance(1000);
  rig.lifecycle.notify(AppLifecycle::DEACTIVATE);
  rig.lifecycle.notify(AppLifecycle::ACTIVATE);
  rig.sched.advance(2000);
  EXPECT_EQ(count(rig, "startSession"), 0);
  EXPECT_TRUE(rig.journal.entries.empty()) << "no game exists yet";
  rig.sched.advance(3000);
  ASSERT_TRUE(rig.main->gameStarted());
  EXPECT_EQ(count(rig, "startSession"), 1) << "the session starts once, with the first game";
  EXPECT_DOUBLE_EQ(rig.stage->frameRate(), 30);
}

TEST(LifecycleTest, ExitingLogsEndsTheSessionAndLeavesWithTheBalanceSaved) {
  ShellRig rig;
  rig.startAndPlay();
  rig.current().report(700, "ThreeInARow", std::nullopt, true);
  rig.lifecycle.notify(AppLifecycle::EXITING);
  EXPECT_EQ(rig.events().back(), "Game Exit{balance=20700,gameLevel=1,gameName=MainSlots}");
  EXPECT_EQ(rig.analytics->calls().back().kind, "endSession");
  EXPECT_EQ(rig.lifecycle.exitRequested(), 0);
  EXPECT_EQ(rig.store->flushed().at("balance"), 20700);
}

// The analytics stream around the splash and the exit, whatever the window did: each notice logs
// its event once, a session ends only after it started, and an exit while in the background logs
// "Game Exit" without ending the session that deactivation ended already.
TEST(LifecycleTest, AnalyticsSessionsPairUpAroundTheSplashAndTheExit) {
  struct Step {
    Millis at;  // game time of the notice; the first game starts at the end of the splash
    const char* notice;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> stream;  // the calls after the version: kinds, and events by name
  };
  const Case cases[] = {
      {"in the background from the splash to the exit",
       {{1000, AppLifecycle::DEACTIVATE.c_str()}, {9000, AppLifecycle::EXITING.c_str()}},
       {"startSession", "Game Loaded", "endSession", "Game Exit"}},
      {"back for a while after the splash",
       {{1000, AppLifecycle::DEACTIVATE.c_str()}, {8000, AppLifecycle::ACTIVATE.c_str()},
        {9000, AppLifecycle::EXITING.c_str()}},
       {"startSession", "Game Loaded", "endSession", "startSession", "Game Enabled", "Game Exit", "endSession"}},
      {"minimised in play, then closed",
       {{8000, AppLifecycle::DEACTIVATE.c_str()}, {9000, AppLifecycle::EXITING.c_str()}},
       {"startSession", "Game Loaded", "Game Disable", "endSession", "Game Exit"}},
      {"closed during the splash", {{1000, AppLifecycle::EXITING.c_str()}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellRig rig;
    rig.start();
    Millis now = 0;
    for (const Step& step : c.steps) {
      rig.sched.advance(step.at - now);
      now = step.at;
      if (!rig.lifecycle.exitRequested()) rig.lifecycle.notify(step.notice);
    }
    std::vector<std::string> stream;
    for (const auto& call : rig.analytics->calls())
      if (call.kind != "version") stream.push_back(call.kind == "event" ? call.name : call.kind);
    EXPECT_EQ(stream, c.stream);
  }
}

// The back key: leaves on the slot game, belongs to the screen elsewhere.
struct BackKeyCase {
  const char* name;
  std::vector<std::string> route;  // results reported from the first game on
  bool leaves;
};

class BackKeyTest : public ::testing::TestWithParam<BackKeyCase> {};

TEST_P(BackKeyTest, BackKeyFollowsTheScreenOnShow) {
  const auto c = GetParam();
  ShellRig rig;
  rig.startAndPlay();
  for (const auto& result : c.route) rig.current().report(0, result, result == "BigWin" ? std::optional(500.0) : std::nullopt);
  rig.lifecycle.keyDown({0, BACK_KEY_CODE});
  EXPECT_EQ(rig.lifecycle.exitRequested().has_value(), c.leaves) << c.name;
  EXPECT_EQ(!rig.events().empty() && rig.events().back().starts_with("Game Exit"), c.leaves) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest,
                         ::testing::Values(BackKeyCase{"slot game", {}, true},
                                           BackKeyCase{"help page", {"ShowHelp"}, false},
                                           BackKeyCase{"gamble", {"BigWin"}, false}));

TEST(LifecycleTest, UpperCaseSTogglesTheSoundEverywhereLowerCaseDoesNothing) {
  ShellRig rig;
  rig.startAndPlay();
  pressOnStage(rig, 's');
  EXPECT_TRUE(rig.main->soundOn());
  pressOnStage(rig, 'S');
  EXPECT_FALSE(rig.main->soundOn());
  EXPECT_DOUBLE_EQ(rig.mixer.volume(), 0);
  EXPECT_EQ(rig.store->flushed().at("volume"), 0);
  EXPECT_DOUBLE_EQ(GameBase::currentSoundLevel(), 0);
  rig.current().report(0, "ShowHelp");
  pressOnStage(rig, 'S');
  EXPECT_TRUE(rig.main->soundOn()) << "on a help page too";
  EXPECT_EQ(rig.store->flushed().at("volume"), 1);
}

TEST(LifecycleTest, AfterAFatalFailureOnlyTheSoundKeyAndTheBackKeyStillWork) {
  ShellRig rig;
  rig.startAndPlay();
  rig.guarded([] { Loging::fail("broken"); });
  const auto callsBefore = rig.analytics->calls().size();
  rig.lifecycle.notify(AppLifecycle::DEACTIVATE);
  rig.lifecycle.notify(AppLifecycle::ACTIVATE);
  rig.sched.advance(5000);
  EXPECT_EQ(rig.analytics->calls().size(), callsBefore);
  pressOnStage(rig, 'S');
  EXPECT_FALSE(rig.main->soundOn());
  rig.lifecycle.keyDown({0, BACK_KEY_CODE});
  EXPECT_TRUE(rig.lifecycle.exitRequested()) << "the back key keeps its own action";
  EXPECT_EQ(rig.analytics->calls().size(), callsBefore) << "without a Game Exit event";
}

TEST(LifecycleTest, VersionShowsWhileVHeldAndDroppedScreensNoLongerListen) {
  ShellRig rig;
  rig.startAndPlay();
  rig.current().report(0, "ShowHelp");
  auto hub = rig.built("SubSimpleScreen13");
  rig.current().report(0, "Button2");  // the hub is dropped for page 15
  auto page = rig.built("SubSimpleScreen15");
  ASSERT_TRUE(hub->disposed);
  rig.stage->dispatchKey(true, 'V', 0);
  EXPECT_TRUE(page->versionShown());
  EXPECT_FALSE(hub->versionShown()) << "a disposed screen has let go of the stage's keys";
  rig.stage->dispatchKey(false, 'V', 0);
  EXPECT_FALSE(page->versionShown());
  EXPECT_EQ(GameBase::VersionNumber, "BV1.17");
}

// The free coin bonus: offered on the slot game while idle, credited when taken.
TEST(FreeBonusOfferTest, TenthGameOfTheFirstRunBringsTheOfferAndTakingItCreditsTheBalance) {
  ShellRig rig;
  rig.startAndPlay();
  auto& slots = rig.current();
  for (int i = 0; i < 9; ++i) slots.report(0, "NoWin", std::nullopt, true);
  rig.sched.advance(3000);
  EXPECT_FALSE(slots.freeBonusShown);
  slots.report(0, "NoWin", std::nullopt, true);
  EXPECT_TRUE(slots.freeBonusShown);
  EXPECT_DOUBLE_EQ(rig.main->appMaths()->maths()->currentFreeCoins().value(), 20000);

  rig.stage->dispatchEvent(Event(GameBase::FREE_BONUS_EVENT));
  EXPECT_DOUBLE_EQ(rig.main->appMaths()->maths()->balance().value(), 40000);
  EXPECT_EQ(rig.store->flushed().at("balance"), 40000);
  EXPECT_EQ(rig.events().back(),
            "Free Bonus{freeBonus=20000,gameLevel=2,gameName=MainSlots,numBonusesApplied=0,oldBalance=20000}");
  EXPECT_FALSE(slots.freeBonusShown) << "the control is withdrawn";
  EXPECT_DOUBLE_EQ(rig.main->appMaths()->maths()->currentFreeCoins().value(), 0);
  rig.stage->dispatchEvent(Event(GameBase::FREE_BONUS_EVENT));
  EXPECT_DOUBLE_EQ(rig.main->appMaths()->maths()->balance().value(), 40000) << "taken once";
}

TEST(FreeBonusOfferTest, OfferWaitsForTheSlotGameToBeIdleAndOnScreen) {
  ShellRig rig;
  rig.startAndPlay();
  auto& slots = rig.current();
  slots.idle = false;
  for (int i = 0; i < 10; ++i) slots.report(0, "NoWin", std::nullopt, true);
  rig.sched.advance(2000);
  EXPECT_FALSE(slots.freeBonusShown) << "not in the middle of a round";
  slots.report(0, "ShowHelp");
  slots.idle = true;
  rig.sched.advance(2000);
  EXPECT_FALSE(slots.freeBonusShown) << "not while a help page is on screen";
  rig.current().report(0, "Button3");  // the hub's way back to the slot game
  rig.sched.advance(1000);
  EXPECT_TRUE(slots.freeBonusShown);
}

}  // namespace
}  // namespace vt::shelltest
