#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/ShellFixture.h"
#include "shell/SplashChoice.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace vt::shelltest {
namespace {

std::shared_ptr<Bitmap> picture(int width, int height) {
  return std::make_shared<Bitmap>(std::make_shared<BitmapData>(width, height));
}

// The statics the main object sets at construction, put back for the tests that follow.
struct StageSettingsGuard {
  ~StageSettingsGuard() {
    GameBase::Scale_Stage_Backgnd_Image = false;
    GameBase::Stage_Backgnd_Mode = GameBase::NO_BACKGND_ON_STAGE;
    GameBase::CurrentGameCoOrds = {0, 0, 800, 600};
  }
};

TEST(StageBackgroundTest, ModeZeroKeepsTheGamesOnTheMainObject) {
  StageSettingsGuard guard;
  ShellRig rig;
  rig.startAndPlay();
  EXPECT_EQ(&rig.main->gamesLayer(), rig.main.get());
  EXPECT_NE(rig.main->mask(), nullptr);
  rig.main->trySetStageBackground(picture(1200, 800));
  EXPECT_EQ(rig.main->stageBackground(), nullptr);
}

TEST(StageBackgroundTest, ModeOneFitsTheGamesContainerAndFillsTheStage) {
  StageSettingsGuard guard;
  ShellOptions options;
  options.stageBackgroundMode = GameSettings::USE_AS_SET_PER_SUBGAME;
  ShellRig rig(options);
  rig.startAndPlay();
  Container& layer = rig.main->gamesLayer();
  ASSERT_NE(&layer, rig.main.get());
  EXPECT_EQ(rig.main->mask(), nullptr);
  EXPECT_NE(layer.mask(), nullptr);
  EXPECT_EQ(rig.main->currentGame()->parent(), &layer);

  // A background larger than the stage is centred at its own size, below the games.
  const auto background = picture(1200, 800);
  rig.main->trySetStageBackground(background);
  EXPECT_EQ(rig.main->getChildIndex(background), 0);
  EXPECT_EQ(background->x(), -120);
  EXPECT_EQ(background->y(), -112);
  EXPECT_EQ(layer.x(), 0);
  EXPECT_EQ(layer.scaleX(), 1);

  // A design smaller in proportion than the stage is scaled to its height and centred; the
  // stretched background fills the stage.
  GameBase::Scale_Stage_Backgnd_Image = true;
  GameBase::GameSize = {800, 600};
  rig.stage->dispatchEvent(Event("resize"));
  GameBase::GameSize = {VantrelloMain::SCREEN_WIDTH, VantrelloMain::SCREEN_HEIGHT};
  EXPECT_DOUBLE_EQ(layer.scaleX(), 0.96);
  EXPECT_DOUBLE_EQ(layer.scaleY(), 0.96);
  EXPECT_DOUBLE_EQ(layer.x(), 96);
  EXPECT_DOUBLE_EQ(layer.y(), 0);
  EXPECT_EQ(background->x(), 0);
  EXPECT_DOUBLE_EQ(background->width(), 960);
  EXPECT_DOUBLE_EQ(background->height(), 576);
  EXPECT_DOUBLE_EQ(GameBase::CurrentGameCoOrds.x, 96);
  EXPECT_DOUBLE_EQ(GameBase::CurrentGameCoOrds.width, 768);
  EXPECT_DOUBLE_EQ(GameBase::CurrentGameCoOrds.height, 576);
}

TEST(StageBackgroundTest, ModeOneStretchesTheStageThenFollowsTheWindowUnscaled) {
  StageSettingsGuard guard;
  ShellOptions options;
  options.stageBackgroundMode = GameSettings::USE_AS_SET_PER_SUBGAME;
  ShellRig rig(options);
  rig.stage->setWindowSize(1200, 700);
  // A listener of the stage's resizes at the default priority sees the games already fitted.
  std::vector<double> seenX;
  rig.stage->addEventListener(Stage::RESIZE, [&](Event&) { seenX.push_back(GameBase::CurrentGameCoOrds.x); });

  rig.start();
  EXPECT_EQ(rig.stage->scaleMode(), StageScaleMode::ExactFit);
  EXPECT_EQ(rig.stage->align(), StageAlign::TopLeft);
  EXPECT_EQ(rig.stage->stageWidth(), 960);
  rig.sched.advance(VantrelloMain::MIN_SPLASH_MS);
  ASSERT_NE(rig.main->currentGame(), nullptr);
  EXPECT_EQ(rig.stage->scaleMode(), StageScaleMode::NoScale);

  struct Case {
    int windowW, windowH;
    double x, y, width, height;  // where the games container ends up
  };
  const Case cases[] = {
      {1200, 700, (1200 - 700 * 960.0 / 576) / 2, 0, 700 * 960.0 / 576, 700},  // wide: fitted to the height
      {960, 900, 0, (900 - 576) / 2.0, 960, 576},                               // tall: fitted to the width
      {480, 288, 0, 0, 480, 288},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH);
    rig.stage->setWindowSize(c.windowW, c.windowH);
    EXPECT_EQ(rig.stage->stageWidth(), c.windowW);
    EXPECT_EQ(rig.stage->stageHeight(), c.windowH);
    const Container& layer = rig.main->gamesLayer();
    EXPECT_NEAR(layer.x(), c.x, 1e-9);
    EXPECT_NEAR(layer.y(), c.y, 1e-9);
    EXPECT_NEAR(layer.scaleX(), c.width / 960, 1e-9);
    EXPECT_NEAR(layer.scaleY(), c.height / 576, 1e-9);
    EXPECT_NEAR(GameBase::CurrentGameCoOrds.width, c.width, 1e-9);
    EXPECT_NEAR(GameBase::CurrentGameCoOrds.height, c.height, 1e-9);
    ASSERT_FALSE(seenX.empty());
    EXPECT_NEAR(seenX.back(), c.x, 1e-9);
  }
}

TEST(StageBackgroundTest, ASwitchShowsTheBackgroundTheNextGameBrings) {
  StageSettingsGuard guard;
  const auto helpBackground = picture(960, 576);
  ShellOptions options;
  options.stageBackgroundMode = GameSettings::USE_AS_SET_PER_SUBGAME;
  options.ownStageBackgrounds["SubSimpleScreen13"] = helpBackground;
  ShellRig rig(options);
  rig.startAndPlay();
  rig.main->trySetStageBackground(picture(10, 10));

  rig.current().report(0, "ShowHelp");
  EXPECT_EQ(rig.main->stageBackground(), helpBackground);
  EXPECT_EQ(rig.main->getChildIndex(helpBackground), 0);
  EXPECT_EQ(rig.main->numChildren(), 2);  // the background and the games container, nothing left over

  // The slot game brings none, and the catalogue has no default: the stage is bare again.
  rig.current().report(0, "Button3");
  EXPECT_EQ(rig.main->stageBackground(), nullptr);
  EXPECT_FALSE(rig.main->contains(helpBackground.get()));
  EXPECT_EQ(rig.main->currentGame()->parent(), &rig.main->gamesLayer());
}

TEST(StageBackgroundTest, AFatalFailureInModeOneLeavesOnlyTheErrorPanel) {
  StageSettingsGuard guard;
  ShellOptions options;
  options.stageBackgroundMode = GameSettings::USE_AS_SET_PER_SUBGAME;
  options.failingGames = {"SubSimpleScreen13"};
  ShellRig rig(options);
  rig.startAndPlay();
  rig.main->trySetStageBackground(picture(10, 10));
  rig.guarded([&] { rig.current().report(0, "ShowHelp"); });
  ASSERT_TRUE(rig.main->errorPanel());
  EXPECT_EQ(rig.main->numChildren(), 1);
  EXPECT_EQ(rig.main->stageBackground(), nullptr);
  EXPECT_EQ(&rig.main->gamesLayer(), rig.main.get());
  rig.stage->dispatchEvent(Event("resize"));  // no longer followed
  EXPECT_EQ(rig.main->numChildren(), 1);
}

// A splash screen that records what the main object told it.
class RecordingSplash : public SplashGame {
 public:
  std::vector<std::string> calls;
  void hideChoice() override { calls.push_back("hideChoice"); }
  void splashFinished() override { calls.push_back(std::string("splashFinished") + (parent() ? " on screen" : "")); }
  void dispose() override { calls.push_back("dispose"); }
};

TEST(DeveloperAidsTest, SplashGameEndsWhenTheFirstGameStarts) {
  ShellRig rig;
  rig.start();
  rig.main->hideChoice();
  EXPECT_TRUE(rig.main->hideChoiceRequested());  // recorded: no splash game yet

  auto splash = std::make_shared<RecordingSplash>();
  rig.main->setSplashGame(splash);
  EXPECT_TRUE(rig.main->contains(splash.get()));
  rig.main->hideChoice();
  EXPECT_FALSE(rig.main->hideChoiceRequested());

  std::vector<std::string> choices;
  rig.main->addEventListener(SplashChoice::USER_MADE_CHOICE,
                             [&](Event& e) { choices.push_back(e.as<SplashChoice>().action()); });
  splash->dispatchEvent(SplashChoice(SplashChoice::DEMO_MODE_PICKED));
  EXPECT_EQ(choices, std::vector<std::string>{"DEMO_MODE_PICKED"});

  rig.sched.advance(VantrelloMain::MIN_SPLASH_MS);
  ASSERT_TRUE(rig.main->gameStarted());
  EXPECT_EQ(splash->calls, (std::vector<std::string>{"hideChoice", "splashFinished on screen", "dispose"}));
  EXPECT_EQ(splash->parent(), nullptr);
  EXPECT_EQ(rig.main->splashGame(), nullptr);
  splash->dispatchEvent(SplashChoice(SplashChoice::REAL_MODE_PICKED));
  EXPECT_EQ(choices.size(), 1u);  // no longer passed on
}

TEST(DeveloperAidsTest, AlwaysRestartRebuildsTheDefaultGameOnReturn) {
  ShellRig rig;
  rig.main->setAlwaysRestart(true);
  rig.startAndPlay();
  const auto first = rig.main->defaultGame();
  rig.current().report(0, "ShowHelp");
  const auto mark = rig.journal.mark();
  rig.current().report(0, "Button3");
  EXPECT_EQ(rig.journal.since(mark),
            "MainSlots.bonusPlayed(true); SubSimpleScreen13.dispose; MainSlots.dispose; MainSlots.new(0); "
            "MainSlots.returnToGame(0)");
  EXPECT_NE(rig.main->defaultGame(), first);
  EXPECT_EQ(rig.main->currentGame(), rig.main->defaultGame());
  EXPECT_TRUE(rig.main->gameActive());
  EXPECT_FALSE(rig.main->contains(first.get()));
}

TEST(DeveloperAidsTest, OrientationTurnsToUpsideDownOrDefaultAreRefused) {
  const struct {
    StageOrientation after;
    bool allowed;
  } rows[] = {{StageOrientation::Default, false},
              {StageOrientation::UpsideDown, false},
              {StageOrientation::RotatedLeft, true},
              {StageOrientation::RotatedRight, true},
              {StageOrientation::Unknown, true}};
  for (const auto& row : rows)
    EXPECT_EQ(VantrelloMain::orientationChanging(row.after), row.allowed) << static_cast<int>(row.after);
}

}  // namespace
}  // namespace vt::shelltest
