#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/flow/LiveAppMaths.h"
#include "app/log/Loging.h"
#include "shell/FatalErrorPanel.h"
#include "shell/ShellFixture.h"
#include "platform/display/TextField.h"
#include "widgets/GameProgressBar.h"

namespace vt::shelltest {
namespace {

bool firstGameShown(const ShellRig& rig) {
  return rig.main->gameStarted() && rig.main->currentGame() && rig.main->contains(rig.main->currentGame().get());
}

// The three gates (minimum splash time, assets "init", maths "complete") in every order: the
// last one to open starts the first game.
struct GateCase {
  const char* order;
  std::optional<Millis> assetsAt;  // none: at once, inside init
  std::optional<Millis> mathsAt;   // none: inside init (the launch settings are held)
  Millis startsAt;
};

class StartGatesTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(StartGatesTest, TheLastGateToOpenStartsTheFirstGame) {
  const auto c = GetParam();
  ShellOptions options;
  options.assetsInitAt = c.assetsAt.value_or(0);
  ShellRig rig(options);
  if (c.mathsAt) {
    rig.main->loaderLock();
    rig.sched.schedule(*c.mathsAt, [&] { rig.main->loaderUnlock(); });
  }
  rig.start();
  rig.sched.advance(c.startsAt - 1);
  EXPECT_FALSE(rig.main->gameStarted()) << c.order;
  EXPECT_TRUE(rig.main->progressBar() && rig.main->contains(rig.main->progressBar().get())) << c.order;
  rig.sched.advance(1);
  ASSERT_TRUE(firstGameShown(rig)) << c.order;
  EXPECT_EQ(rig.main->currentGame(), rig.main->defaultGame());
  EXPECT_EQ(rig.journal.entries.front(), "MainSlots.new(0)");
  EXPECT_FALSE(rig.main->progressBar()) << "the loading bar goes when the game starts";
}

INSTANTIATE_TEST_SUITE_P(
    Orders, StartGatesTest,
    ::testing::Values(GateCase{"maths, assets, timer", std::nullopt, std::nullopt, 6000},
                      GateCase{"maths, assets at 1 s, timer", 1000, std::nullopt, 6000},
                      GateCase{"maths, timer, assets at 8 s", 8000, std::nullopt, 8000},
                      GateCase{"assets, maths at 2 s, timer", std::nullopt, 2000, 6000},
                      GateCase{"assets, timer, maths at 7 s", std::nullopt, 7000, 7000},
                      GateCase{"timer, assets at 7 s, maths at 9 s", 7000, 9000, 9000},
                      GateCase{"timer, maths at 7 s, assets at 9 s", 9000, 7000, 9000}));

TEST(StartupTest, CatalogueThatNeverReportsKeepsTheLoadingScreen) {
  ShellOptions options;
  options.assetsInitAt = std::nullopt;
  ShellRig rig(options);
  rig.start();
  rig.sched.advance(60000);
  EXPECT_FALSE(rig.main->gameStarted());
  EXPECT_TRUE(rig.main->progressBar());
}

TEST(StartupTest, LoadingBarFollowsTheClockAndIsFullAt3800Ms) {
  ShellOptions options;
  options.assetsInitAt = 8000;
  ShellRig rig(options);
  rig.start();
  auto bar = rig.main->progressBar();
  ASSERT_TRUE(bar);
  EXPECT_DOUBLE_EQ(bar->progressAmount(), 0.05);
  rig.sched.advance(20);
  EXPECT_NEAR(bar->progressAmount(), 0.055, 1e-12);
  rig.sched.advance(3780 - 20);
  EXPECT_LT(bar->progressAmount(), 1);
  rig.sched.advance(20);
  EXPECT_DOUBLE_EQ(bar->progressAmount(), 1);
  rig.sched.advance(7999 - 3800);
  EXPECT_DOUBLE_EQ(bar->progressAmount(), 1) << "full until the game starts";
  EXPECT_TRUE(rig.main->contains(bar.get()));
  rig.sched.advance(1);
  EXPECT_FALSE(rig.main->contains(bar.get()));
}

TEST(StartupTest, FirstStartBeginsWith20000CentsAndStoresTheStartTime) {
  ShellRig rig;
  rig.startAndPlay();
  auto maths = rig.main->appMaths()->maths();
  EXPECT_DOUBLE_EQ(maths->balance().value(), 20000);
  ASSERT_TRUE(rig.stored("firstStartUpTime"));
  EXPECT_GT(*rig.stored("firstStartUpTime"), 0);
  EXPECT_DOUBLE_EQ(maths->progressiveJackpots().at(0).value(), 100000) << "no stored jackpot applied";
  EXPECT_EQ(rig.events().back(), "Game Loaded{balance=20000,gameLevel=1,gameName=MainSlots}");
  EXPECT_EQ(maths->gameName(), "MainSlots");
}

TEST(StartupTest, StoredBalanceJackpotAndLevelCarryOver) {
  ShellOptions options;
  options.stored = {{"balance", 123456}, {"progressive", 555555}, {"gameLevel", 7}, {"firstStartUpTime", 1}};
  ShellRig rig(options);
  rig.startAndPlay();
  auto maths = rig.main->appMaths()->maths();
  EXPECT_DOUBLE_EQ(maths->balance().value(), 123456);
  // The level played (and its stake limits) is the one $1,234.56 gives; the stored 7 is the
  // highest level reached, kept so that levels already celebrated are not celebrated again.
  EXPECT_EQ(maths->gameLevel(), 4);
  EXPECT_EQ(maths->lastGameLevel(), 7);
  EXPECT_EQ(rig.main->appMaths()->lastGameLevel(), 7);
  EXPECT_DOUBLE_EQ(maths->progressiveJackpots().at(0).value(), 555555);
  EXPECT_EQ(rig.stored("firstStartUpTime"), 1) << "not a first start";
  EXPECT_EQ(rig.events().back(), "Game Loaded{balance=123456,gameLevel=4,gameName=MainSlots}");
}

TEST(StartupTest, StoredLevelOutsideTheTableIsKeptWithinIt) {
  ShellOptions options;
  options.stored = {{"balance", 20000}, {"gameLevel", 1e12}};
  ShellRig rig(options);
  rig.startAndPlay();
  EXPECT_EQ(rig.main->appMaths()->maths()->lastGameLevel(), LiveAppMaths::NUM_GAME_LEVELS - 1);
}

TEST(StartupTest, StoredVolumeZeroStartsMutedAndSavesItAgain) {
  ShellOptions options;
  options.stored = {{"balance", 20000}, {"volume", 0}};
  ShellRig rig(options);
  EXPECT_FALSE(rig.main->soundOn());
  EXPECT_DOUBLE_EQ(rig.mixer.volume(), 0);
  EXPECT_DOUBLE_EQ(GameBase::currentSoundLevel(), 0);
  EXPECT_EQ(rig.store->flushed().at("volume"), 0);
  EXPECT_TRUE(rig.logs.contains("Current Sound level = 0"));
}

// A failure during start-up shows its message alone, and nothing is put over it afterwards.
struct StartFailureCase {
  const char* name;
  std::vector<std::string> failingGames;
  std::optional<std::string> assetsError;
  const char* message;
};

class StartFailureTest : public ::testing::TestWithParam<StartFailureCase> {};

TEST_P(StartFailureTest, ErrorPanelStaysOnTopWithTheMessage) {
  const auto c = GetParam();
  ShellOptions options;
  options.failingGames = c.failingGames;
  options.assetsError = c.assetsError;
  options.assetsInitAt = 1000;
  ShellRig rig(options);
  rig.startAndPlay();
  auto panel = rig.main->errorPanel();
  ASSERT_TRUE(panel) << c.name;
  EXPECT_EQ(panel->message(), c.message);
  EXPECT_DOUBLE_EQ(panel->textField()->textFormat().size, 22);
  EXPECT_EQ(panel->width(), 960);
  EXPECT_EQ(panel->height(), 576);
  rig.sched.advance(30000);
  EXPECT_EQ(rig.main->getChildAt(rig.main->numChildren() - 1), panel) << "nothing is added over the message";
  EXPECT_EQ(rig.main->numChildren(), 1) << "the game, the bar and the mask are gone";
  for (const auto& call : rig.analytics->calls()) EXPECT_NE(call.kind, "startSession") << c.name;
  EXPECT_TRUE(rig.logs.contains(std::string("!!!!!!!!") + c.message));
}

INSTANTIATE_TEST_SUITE_P(Failures, StartFailureTest,
                         ::testing::Values(StartFailureCase{"first game's constructor", {"MainSlots"}, std::nullopt,
                                                            "Asked about unknown asset MainSlots:Background"},
                                           StartFailureCase{"catalogue's clips", {}, "clip Reel3 is broken",
                                                            "Unable to Load the Assetsclip Reel3 is broken"}));

TEST(StartupTest, FailureMessageIsShownAsPlainText) {
  ShellRig rig;
  rig.startAndPlay();
  const std::string longLine(120, 'w');
  rig.guarded([&] { Loging::fail("bad <b>markup</b> & more\n" + longLine); });
  auto panel = rig.main->errorPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->textField()->text(), " \n\nbad <b>markup</b> & more\n" + longLine);
  // A message longer than the panel is wide wraps onto further lines instead of running off it.
  EXPECT_TRUE(panel->textField()->wordWrap());
  EXPECT_LE(panel->textField()->textWidth(), panel->textField()->width());
}

}  // namespace
}  // namespace vt::shelltest
