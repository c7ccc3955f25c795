#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "shell/ModuleLoader.h"
#include "shell/Vantrello.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "shell/FatalErrorPanel.h"
#include "platform/sound/SilentSoundMixer.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace vt {
namespace {

// A launcher on a stage, with a module that loads after `loadAt` ms (or fails to).
struct LauncherRig {
  VirtualScheduler sched;
  SilentSoundMixer mixer;
  LogCapture logs;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::shared_ptr<Container> module = std::make_shared<Container>();
  SplashMedia media{std::make_shared<Container>(), std::make_shared<Container>(), std::make_shared<Container>(),
                    Sound::ofLength(3000)};
  std::shared_ptr<ModuleLoader> loader;
  std::shared_ptr<Vantrello> launcher;

  LauncherRig(Millis loadAt, bool fails = false) {
    auto factory = [this, fails]() -> std::shared_ptr<DisplayObject> {
      if (fails) throw std::runtime_error("no store <here> & there");
      return module;
    };
    loader = std::make_shared<ModuleLoader>("VantrelloMain", factory, loadAt);
    launcher = std::make_shared<Vantrello>(media, loader);
    stage->addChild(launcher);
  }
  bool splashPicturesShown() const {
    return launcher->contains(media.background.get()) && launcher->contains(media.title.get()) &&
           launcher->contains(media.notice.get());
  }
  bool moduleOnTop() const {
    return launcher->numChildren() > 0 && launcher->getChildAt(launcher->numChildren() - 1) == loader &&
           loader->contains(module.get());
  }
};

TEST(LauncherTest, SplashStartsAtOnceWithTheNoticeInPlaceAndTheTuneLooping) {
  LauncherRig rig(2000);
  EXPECT_TRUE(rig.splashPicturesShown());
  EXPECT_EQ(rig.launcher->getChildIndex(rig.media.background), 0);
  EXPECT_EQ(rig.launcher->getChildIndex(rig.media.notice), 2);
  EXPECT_EQ(rig.media.notice->x(), 13);
  EXPECT_EQ(rig.media.notice->y(), 15);
  ASSERT_TRUE(rig.launcher->splashSound());
  EXPECT_DOUBLE_EQ(rig.launcher->splashSound()->volume(), 0.25);
  rig.sched.advance(5000);  // longer than the tune: it loops
  EXPECT_TRUE(rig.launcher->splashSound()->playing());
  EXPECT_EQ(rig.stage->frameRate(), 30);
}

// When the module loads, when it shows, and when the splash ends.
struct TimelineCase {
  Millis loadAt;
  Millis splashEndsAt;
};

class LauncherTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(LauncherTimelineTest, ModuleShowsOnLoadAndSplashEndsASecondAfterTheCheckThatFindsIt) {
  const auto c = GetParam();
  LauncherRig rig(c.loadAt);
  rig.sched.advance(c.loadAt - 1);
  EXPECT_FALSE(rig.launcher->moduleLoaded());
  EXPECT_FALSE(rig.moduleOnTop());
  rig.sched.advance(1);
  EXPECT_TRUE(rig.moduleOnTop()) << "the module shows above the splash as soon as it has loaded";
  EXPECT_TRUE(rig.logs.contains("canShowGame - Game Loaded"));

  rig.sched.advance(c.splashEndsAt - 1 - c.loadAt);
  EXPECT_TRUE(rig.splashPicturesShown());
  auto tune = rig.launcher->splashSound();
  ASSERT_TRUE(tune);
  EXPECT_TRUE(tune->playing());
  rig.sched.advance(1);
  EXPECT_FALSE(rig.launcher->splashShown());
  EXPECT_FALSE(rig.launcher->contains(rig.media.background.get()));
  EXPECT_FALSE(rig.launcher->contains(rig.media.title.get()));
  EXPECT_FALSE(rig.launcher->contains(rig.media.notice.get()));
  EXPECT_FALSE(tune->playing());
  EXPECT_TRUE(rig.moduleOnTop()) << "the module stays on screen";
  EXPECT_TRUE(rig.logs.contains("removeSplash"));
}

INSTANTIATE_TEST_SUITE_P(Loads, LauncherTimelineTest,
                         ::testing::Values(TimelineCase{2000, 7000},     // within the minimum time
                                           TimelineCase{5999, 7000},     // just before the first check
                                           TimelineCase{6200, 7500},     // found by the 6500 ms check
                                           TimelineCase{8800, 10000}));  // found by the 9000 ms check

TEST(LauncherTest, AModuleThatFailsToLoadEndsTheSplashAndShowsWhy) {
  LauncherRig rig(1000, /*fails=*/true);
  auto tune = rig.launcher->splashSound();
  rig.sched.advance(1000);
  EXPECT_TRUE(rig.logs.contains("Error 2032 Problem loading VantrelloMain\nno store <here> & there"));
  EXPECT_FALSE(rig.launcher->splashShown());
  EXPECT_FALSE(tune->playing());
  auto panel = rig.launcher->errorPanel();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(rig.launcher->contains(panel.get()));
  EXPECT_NE(panel->message().find("no store <here> & there"), std::string::npos) << "shown as plain text";
  // Nothing is waiting any more: no check comes back to put anything on screen.
  const int children = rig.launcher->numChildren();
  rig.sched.advance(20000);
  EXPECT_EQ(rig.launcher->numChildren(), children);
}

}  // namespace
}  // namespace vt
