#include <cmath>

#include "GambleFixture.h"
#include "platform/core/FatalError.h"

namespace vt::test {
namespace {

constexpr double STAKE = 2500;

// Elements this game's catalogue lacks, switched on by adding their pictures.
class SubAdvancedPick3OptionsTest : public GambleFixture {
 protected:
  void press(const SimpleButtonPtr& button) {
    ASSERT_TRUE(button);
    MouseEvent click(MouseEvent::CLICK, 0, 0);
    button->dispatchEvent(click);
  }
};

TEST_F(SubAdvancedPick3OptionsTest, ThisCatalogueBuildsNoneOfThem) {
  deal({2, 2, 2, 2}, STAKE);
  EXPECT_FALSE(screen->revealButton());
  EXPECT_FALSE(screen->menuButton());
}

TEST_F(SubAdvancedPick3OptionsTest, TheMenuButtonStaysDimmedOnceTheMenuIsDisabled) {
  assets->pictures["MenuBtn"] = assets->pictures["altMenuBtn"] = TestCatalogue::pixels(60, 60);
  for (bool disabled : {true, false}) {
    SCOPED_TRACE(disabled);
    reports.clear();
    deal({2, 2, 2, 2}, STAKE);
    if (disabled) screen->disableMenu();
    start();
    press(screen->menuButton());
    if (disabled) {
      EXPECT_TRUE(reports.empty());
      EXPECT_EQ(screen->menuButton()->colorTransform().redMultiplier, 0.7) << "dimmed";
      screen->dispose();
      screen.reset();
      continue;
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].results(), "ShowMenu");
    EXPECT_EQ(reports[0].totalWin().value(), 0);
  }
}

TEST_F(SubAdvancedPick3OptionsTest, TheRevealButtonTurnsOneRandomIdleCardPerUse) {
  assets->pictures["RevealBtn"] = assets->pictures["altRevealBtn"] = TestCatalogue::pixels(60, 60);
  deal({2, 2, 2, 2}, STAKE);
  start();
  press(screen->revealButton());
  EXPECT_EQ(maths->clicked(), 1);
  EXPECT_TRUE(logs.contains("items picked for auto reveal = "));
  sched.advance(900);
  press(screen->revealButton());
  EXPECT_EQ(maths->clicked(), 1) << "the reveal button stays disabled after its use";
  touchCard(0);
  touchCard(1);
  EXPECT_EQ(maths->clicked(), 2) << "the player still picks";
  sched.advance(900);
  pressCollect();
  sched.advance(3000);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].results(), "TwoWins");
}

// The draw is floor(u x cards): the lowest draw takes the first card, never an index before it.
TEST_F(SubAdvancedPick3OptionsTest, TheRevealDrawMapsTheWholeRangeOntoTheCards) {
  assets->pictures["RevealBtn"] = assets->pictures["altRevealBtn"] = TestCatalogue::pixels(60, 60);
  for (auto [u, card] : {std::pair{0.0, 0}, std::pair{0.999, 3}, std::pair{0.5, 2}}) {
    SCOPED_TRACE(u);
    deal({2, 2, 2, 2}, STAKE);
    start();
    {
      ScopedRandom draws(std::make_shared<ScriptedRandom>(std::vector<double>{u, 0.26, 0.51, 0.76, 0.01}));
      press(screen->revealButton());
    }
    EXPECT_EQ(maths->clicked(), 1);
    EXPECT_EQ(screen->items()[static_cast<std::size_t>(card)]->State(), SuperPickItem::STATE_IS_WIN);
    screen->dispose();
    screen.reset();
  }
}

// A flow that leads from the gamble back to itself hands the same screen a new maths: four new
// cards, the new stake, and play again after the start-up delay.
TEST_F(SubAdvancedPick3OptionsTest, AReturnToTheGambleReplaysItWithTheNewMaths) {
  deal({2, 2, 2, 2}, STAKE);
  start();
  touchCard(0);
  sched.advance(900);
  const SuperPickItemPtr oldCard = screen->items()[0];
  auto script = std::make_shared<ScriptedRandom>(std::vector<double>{});
  vt::testing::scriptShuffle(*script, DECK, {-1, 2, 2, 2});
  std::shared_ptr<SubAdvancedPick3Maths> replay;
  {
    ScopedRandom scripted(script);
    replay = std::make_shared<SubAdvancedPick3Maths>(Money(BALANCE), Money(4000));
  }
  screen->returnToGame(Money(0), {}, replay);
  EXPECT_NE(screen->items()[0], oldCard);
  EXPECT_EQ(oldCard->State(), SuperPickItem::STATE_IS_RESET);
  EXPECT_EQ(screen->numChildren(), 14) << "the new cards take the old ones' places";
  sched.advance(600);
  EXPECT_EQ(bonusWinText(), "$40.00");
  touchCard(0);
  EXPECT_EQ(replay->clicked(), 0) << "the new cards wait for the start-up delay";
  sched.advance(SubAdvancedPick3::START_UP_DELAY);
  touchCard(0);
  EXPECT_EQ(replay->clicked(), 1);
  EXPECT_EQ(maths->clicked(), 1) << "the old maths is left alone";
}

// A return that hands the screen maths of another kind is fatal, as it is when the screen is built:
// the screen never plays on with the old maths while the application holds the new.
TEST_F(SubAdvancedPick3OptionsTest, AReturnWithMathsThatAreNotPickMathsIsFatal) {
  deal({2, 2, 2, 2}, STAKE);
  start();
  try {
    screen->returnToGame(Money(0), {}, std::make_shared<GameMaths>(Money(BALANCE)));
    FAIL() << "the screen took maths it cannot play";
  } catch (const FatalError& e) {
    EXPECT_NE(std::string(e.what()).find("SubAdvancedPick3 was given maths that are not pick maths"),
              std::string::npos);
  }
}

// The credits window shows the balance, the picks-left window the cards still to take, and the level
// window exists only when the maths has more than one game level.
TEST_F(SubAdvancedPick3OptionsTest, TheInformationWindowsFollowTheMaths) {
  for (const char* name : {"Credits", "GameLevelWindow", "PicksLeft"}) assets->pictures[name] = TestCatalogue::pixels(120, 40);
  for (int levels : {1, 21}) {
    SCOPED_TRACE(levels);
    deal({2, 2, 2, 2}, STAKE);
    maths->setMaxNumGameLevels(levels);
    maths->setGameLevel(7);
    screen = std::make_shared<SubAdvancedPick3>(assets, maths, Money(STAKE));
    ASSERT_TRUE(screen->creditsWindow());
    EXPECT_EQ(screen->creditsWindow()->text().toString(), "$1,000.00");
    EXPECT_EQ(static_cast<bool>(screen->levelWindow()), levels > 1);
    EXPECT_EQ(screen->picksLeftWindow()->text().toString(), "4 ");
    start();
    EXPECT_EQ(maths->lastGameLevel(), 7);
    if (levels > 1) {
      EXPECT_EQ(screen->levelWindow()->text().toString(), "7 ");
    }
    touchCard(2);
    EXPECT_EQ(screen->picksLeftWindow()->text().toString(), "3 ");
    screen->dispose();
    screen.reset();
  }
}

// With gun and hammer art, a selected card is shot at and struck; both hide again afterwards.
TEST_F(SubAdvancedPick3OptionsTest, TheGunFiresAtTheSelectedCardAndTheHammerStrikesIt) {
  for (const char* name : {"Gun", "Bullet", "Target", "Hitter", "PostHitElement"}) assets->pictures[name] = TestCatalogue::pixels(40, 60);
  deal({2, 2, 2, 2}, STAKE);
  start();
  EXPECT_TRUE(screen->gun().picture->visible());
  EXPECT_FALSE(screen->bullet().picture->visible());
  const Rectangle card = screen->items()[3]->Pos();
  touchCard(3);
  EXPECT_TRUE(screen->gun().tween->isRunning());
  EXPECT_TRUE(screen->hammer().tween->isRunning());
  const double startDistance =
      std::hypot(screen->bullet().picture->x() - card.x, screen->bullet().picture->y() - card.y);
  sched.advance(1500);
  EXPECT_TRUE(screen->bullet().picture->visible());
  EXPECT_LT(std::hypot(screen->bullet().picture->x() - card.x, screen->bullet().picture->y() - card.y), startDistance)
      << "the bullet flies towards the card";
  sched.advance(3000);
  EXPECT_FALSE(screen->bullet().picture->visible());
  EXPECT_FALSE(screen->hammer().picture->visible());
  EXPECT_FALSE(logs.contains("!!!!!!!!"));
}

// Saved picks are replayed one turn after another once play starts; one outside the cards is dropped.
TEST_F(SubAdvancedPick3OptionsTest, SavedPicksAreReplayedTurnByTurn) {
  struct SavedGame : SubAdvancedPick3Maths {
    using AdvPickMaths::setForcedPicks;
    using SubAdvancedPick3Maths::SubAdvancedPick3Maths;
  };
  deal<SavedGame>({2, 2, -1, 2}, STAKE);
  static_cast<SavedGame&>(*maths).setForcedPicks(std::vector<SavedPick>{{1}, {9}, {0}, {2}, {3}});
  start();
  EXPECT_EQ(maths->clicked(), 1);
  EXPECT_EQ(screen->items()[1]->State(), SuperPickItem::STATE_IS_WIN);
  sched.advance(400);
  EXPECT_EQ(maths->clicked(), 2);
  EXPECT_NE(screen->items()[0]->State(), SuperPickItem::STATE_IS_IDLE);
  sched.advance(400);
  EXPECT_EQ(maths->clicked(), 3);
  sched.advance(4000);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].results(), "NoWin");
  EXPECT_EQ(reports[0].totalWin().value(), -STAKE);
}

// Without the final-win window the result shows in the message field.
TEST_F(SubAdvancedPick3OptionsTest, WithoutAFinalWindowTheMessageFieldShowsTheResult) {
  assets->pictures.erase("FinalWinWindow");
  struct Case {
    std::int32_t card;
    const char* text;
  };
  for (const Case& c : {Case{2, "$25.00"}, Case{-1, "Bad Luck"}}) {
    SCOPED_TRACE(c.text);
    reports.clear();
    deal({c.card, 2, 2, 2}, STAKE);
    start();
    touchCard(0);
    sched.advance(500);
    if (c.card > 0) pressCollect();
    sched.advance(1100);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->finalWinWindow());
    EXPECT_TRUE(screen->winMessage()->visible());
    EXPECT_EQ(screen->winMessage()->plainText(), c.text);
    sched.advance(3000);
    EXPECT_EQ(reports.size(), 1u);
  }
}

}  // namespace
}  // namespace vt::test
