/*
 * Sends key events to a Stage that holds one GameBase and checks, through the game's child list,
 * the version label it shows while capital V is held. The fixture writes the process-wide
 * GameSettings before it builds the game and puts them back afterwards. The remaining tests check
 * that the game's key listeners leave the stage on dispose or destruction, and what the hooks do
 * by default.
 */
#include "app/game/GameBase.h"

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace vt {
namespace {

// A stage at the game's design size with one game on it.
class GameBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These settings are static and outlive the fixture, so the old values are kept before they
    // are overwritten; otherwise later tests in the same process would run with this design size
    // and version.
    _savedSize = GameSettings::GameSize;
    _savedVersion = GameSettings::VersionNumber;
    GameSettings::GameSize = {960, 576};
    GameSettings::VersionNumber = "BV1.17";
    stage = std::make_shared<Stage>();
    game = std::make_shared<GameBase>(std::make_shared<GameMaths>(Money(100)));
    stage->addChild(game);
  }
  void TearDown() override {
    GameSettings::GameSize = _savedSize;
    GameSettings::VersionNumber = _savedVersion;
  }
  void key(bool down, unsigned charCode) { stage->dispatchKey(down, charCode, charCode); }
  TextField* versionText() {
    // Answers the first text field among the children, or null while the label is hidden, so
    // callers assert on it before reading it.
    for (int i = 0; i < game->numChildren(); ++i)
      if (auto* text = dynamic_cast<TextField*>(game->getChildAt(i).get())) return text;
    return nullptr;
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<GameBase> game;

 private:
  GameSettings::Size _savedSize{};
  std::string _savedVersion;
};

TEST_F(GameBaseTest, VersionShowsWhileVIsHeld) {
  key(true, 'v');
  EXPECT_EQ(game->numChildren(), 0) << "lower-case v does nothing";
  key(true, 'V');
  ASSERT_EQ(game->numChildren(), 2);
  EXPECT_NE(dynamic_cast<Shape*>(game->getChildAt(0).get()), nullptr) << "the box lies under the text";
  ASSERT_NE(versionText(), nullptr);
  EXPECT_EQ(versionText()->text(), "BV1.17");
  EXPECT_EQ(versionText()->defaultTextFormat().size, 12);
  EXPECT_EQ(versionText()->defaultTextFormat().color, 0xCFCFCFu);
  EXPECT_EQ(versionText()->x(), 0);
  EXPECT_EQ(versionText()->y(), 0);
  key(true, 'V');
  EXPECT_EQ(game->numChildren(), 2) << "a repeated press rebuilds it in place";
  key(false, 'A');
  EXPECT_EQ(game->numChildren(), 0) << "any key release hides it";
}

TEST_F(GameBaseTest, FontFollowsTheDesignSize) {
  // The size changes after the game was built, so the font has to be worked out when the key is
  // pressed. Width 960 gave 12 above and width 800 gives 10, both the width over 80.
  GameSettings::GameSize = {800, 600};
  key(true, 'V');
  ASSERT_NE(versionText(), nullptr);
  EXPECT_EQ(versionText()->defaultTextFormat().size, 10);
}

TEST_F(GameBaseTest, DisposeAndDestructionLetGoOfTheStage) {
  EXPECT_TRUE(stage->hasEventListener(KeyboardEvent::KEY_DOWN));
  key(true, 'V');
  game->dispose();
  EXPECT_EQ(game->numChildren(), 0);
  EXPECT_FALSE(stage->hasEventListener(KeyboardEvent::KEY_DOWN));
  EXPECT_FALSE(stage->hasEventListener(KeyboardEvent::KEY_UP));

  // A game dropped without dispose leaves no listener that would call into it.
  auto other = std::make_shared<GameBase>(std::make_shared<GameMaths>(Money(0)));
  stage->addChild(other);
  // dispose() already took the first game's listeners off, so this one can only come from the
  // second game.
  EXPECT_TRUE(stage->hasEventListener(KeyboardEvent::KEY_DOWN));
  stage->removeChild(other);
  // The stage and this pointer each own the game; the destructor runs once both have let go.
  other.reset();
  EXPECT_FALSE(stage->hasEventListener(KeyboardEvent::KEY_DOWN));
  // With a listener left behind, this press would call into the destroyed game.
  key(true, 'V');
}

TEST_F(GameBaseTest, HooksHaveHarmlessDefaults) {
  auto next = std::make_shared<GameMaths>(Money(5));
  game->returnToGame(Money(10), {}, next);
  // returnToGame also replaces the maths the game was built with by the one handed in.
  EXPECT_EQ(game->maths(), next);
  EXPECT_FALSE(game->isIdle());
  EXPECT_FALSE(game->inFreeGame());
  game->disableMenu();
  game->bonusPlayed(true);
  game->enableFreeBonusSelection(true);
  game->stopEffects();
  EXPECT_EQ(game->numChildren(), 0);
  EXPECT_EQ(GameBase::FREE_BONUS_EVENT, "APPLY FREE BONUS EVENT");
}

}  // namespace
}  // namespace vt
