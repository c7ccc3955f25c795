#include "app/money/MoneyFormatting.h"
#include "games/pick2/ZuvFixture.h"
#include "superpick/AdvPickRules.h"
#include "superpick/SavedPick.h"

namespace vt::test {
namespace {

// The 'ZUV OVOD URO' screen on rule sets and pictures this game does not use: dual pick, free
// plays, the gun and hammer, and the replay of a saved game.
class ZuvRuleModesTest : public ZuvFixture {
 protected:
  // The screen on a maths of four items with these rules, shown, and play begun.
  void play(AdvPickRules rules) {
    rules.numItems = 4;
    rules.playType = PickTypes::PickForX;
    rules.internalMaxPicks = 1;
    pick = std::make_shared<AdvPickMaths>(Money(20000), Money(STAKE), rules);
    screen = std::make_shared<SubAdvancedPick2>(assets, pick, Money(STAKE));
    stage->addChild(screen);
    sched.advance(SubAdvancedPick2::START_DELAY);
  }
  std::string message(int n) const { return item(n).itemMessage()->toString(); }
  // Runs the clock through a pick's stages (2001 ms selected, 3001 ms result, each stage starting on
  // a frame) and a little more.
  void settle() { sched.advance(6000); }
  // Runs the clock until the end window has counted up.
  void showEnd() { sched.advance(SubAdvancedPick2::END_WINDOW_DELAY + 1200); }

  std::shared_ptr<AdvPickMaths> pick;
};

// Picks alternate between the kinds: an item of the kind not due is refused and takes clicks again;
// a quantity shows its plain value, a multiplier its "X" value, and the end window names the factor.
TEST_F(ZuvRuleModesTest, DualPickTakesOnlyTheKindDueAndNamesTheFactor) {
  AdvPickRules rules;
  rules.dualPickEnabled = true;
  rules.indexOf1stMultiplierType = 2;
  rules.winType = PickTypes::AddWins;
  rules.winList = {3, 4, 2, 5};
  play(rules);
  touch(2);
  EXPECT_EQ(item(2).State(), SuperPickItem::STATE_IS_IDLE) << "a multiplier while a quantity is due";
  EXPECT_TRUE(pick->pickingQuantity());
  touch(0);
  EXPECT_EQ(message(0), std::to_string(pick->itemShown(0)));
  settle();
  touch(1);
  EXPECT_EQ(item(1).State(), SuperPickItem::STATE_IS_IDLE) << "a quantity while a multiplier is due";
  EXPECT_EQ(pick->clicked(), 0);
  touch(2);
  EXPECT_EQ(pick->clicked(), 1) << "the refused item took its click again";
  EXPECT_EQ(message(2), "X" + std::to_string(pick->itemShown(2)));
  settle();
  showEnd();
  const std::int64_t factor = pick->itemShown(0) * pick->itemShown(2);
  EXPECT_EQ(pick->winTimes(), factor);
  EXPECT_EQ(text(screen->finalWinWindow()),
            "X" + std::to_string(factor) + ", WINNING " + MoneyFormatting::format(Money(STAKE * factor)));
}

// With free plays a winning item shows the plays and multiplier won, in its caption window too, and
// the end window the plays won.
TEST_F(ZuvRuleModesTest, FreePlaysShowThePlaysWon) {
  AdvPickRules rules;
  rules.winType = PickTypes::FreePlayWins;
  rules.winList = {1, 1, 1, 1};
  play(rules);
  screen->setRevealAtGameEnd(true);
  touch(3);
  const std::string plays = std::to_string(pick->currentFreeplays()), times = std::to_string(pick->currentMultiplier());
  EXPECT_EQ(message(3), plays + " Plays, X" + times);
  settle();
  EXPECT_EQ(text(screen->captionWindows().at(3)), plays + " Plays, X" + times + " ");
  showEnd();
  EXPECT_EQ(text(screen->finalWinWindow()), "YOU WIN " + plays + " FREE PLAYS AT X" + times + " ");
  EXPECT_EQ(item(0).State(), SuperPickItem::STATE_IS_IDLE) << "free plays keep the reveal off";
}

// With their pictures the gun stands above the foregrounds and below the buttons, fires at the
// selected item, and the hammer strikes it when its result begins; both hide again afterwards.
TEST_F(ZuvRuleModesTest, TheGunFiresAtThePickAndTheHammerStrikesIt) {
  for (const char* name : {"Gun", "Bullet", "Target", "Hitter", "PostHitElement"}) assets->pictures[name] = TestCatalogue::pixels(40, 60);
  buildAndStart();
  const PickProps& props = screen->props();
  ASSERT_TRUE(props.gun().picture && props.hammer().picture);
  const int gunAt = screen->getChildIndex(props.gun().picture);
  EXPECT_GT(gunAt, screen->getChildIndex(screen->foregrounds().picture(12)));
  EXPECT_LT(gunAt, screen->getChildIndex(screen->revealButton()));
  touch(1);
  EXPECT_TRUE(props.gun().tween->isRunning());
  EXPECT_FALSE(props.hammer().tween->isRunning()) << "the hammer waits for the result";
  sched.advance(2100);
  EXPECT_TRUE(props.hammer().tween->isRunning());
  settlePick(1);
  sched.advance(2000);
  EXPECT_FALSE(props.bullet().picture->visible());
  EXPECT_FALSE(props.hammer().picture->visible());
  EXPECT_FALSE(logs.contains("!!!!!!!!"));
}

// A saved game is played on from its picks, one turn after another, to its report.
TEST_F(ZuvRuleModesTest, SavedPicksAreReplayedTurnByTurn) {
  struct SavedGame : SubAdvancedPick2Maths {
    using AdvPickMaths::setForcedPicks;
    using SubAdvancedPick2Maths::SubAdvancedPick2Maths;
  };
  vt::testing::scriptShuffle<std::int32_t>(*random, {3, 0, 7, 0, 2}, {0, 7, 0, 3});
  auto saved = std::make_shared<SavedGame>(Money(20000), Money(STAKE));
  saved->setForcedPicks(std::vector<SavedPick>{{2}, {0}, {3}});
  std::vector<std::string> results;
  saved->addEventListener(GameFinishedEvent::GAME_FINISHED,
                          [&results](Event& e) { results.push_back(e.as<GameFinishedEvent>().results()); });
  screen = std::make_shared<SubAdvancedPick2>(assets, saved, Money(STAKE));
  stage->addChild(screen);
  sched.advance(SubAdvancedPick2::START_DELAY);
  EXPECT_EQ(saved->clicked(), 1);
  settle();
  EXPECT_EQ(saved->clicked(), 2) << "the second saved pick follows the first one's result";
  settle();
  EXPECT_EQ(saved->clicked(), 3);
  EXPECT_EQ(item(1).State(), SuperPickItem::STATE_IS_DISABLED) << "the item not saved is not picked";
  settle();
  sched.advance(SubAdvancedPick2::END_WINDOW_DELAY + SubAdvancedPick2::HAND_BACK_DELAY);
  EXPECT_EQ(results, std::vector<std::string>{"OneWin"});
  EXPECT_EQ(saved->finalWin().value(), STAKE * 3);
}

// With the switch on, a level above the last one shown is announced in the end window, which then
// goes away again; the level window shows the level either way.
TEST_F(ZuvRuleModesTest, ARiseInLevelIsAnnouncedWhenTheSwitchIsOn) {
  assets->pictures["GameLevelWindow"] = TestCatalogue::pixels(120, 40);
  for (bool announce : {false, true}) {
    SCOPED_TRACE(announce);
    build();
    screen->dispose();
    maths->setMaxNumGameLevels(21);
    maths->setGameLevel(3);
    maths->setGameLevelDesc(TString("LEVEL THREE"));
    screen = std::make_shared<SubAdvancedPick2>(assets, maths, Money(STAKE));
    screen->setAnimateLevelChange(announce);
    stage->addChild(screen);
    ASSERT_TRUE(screen->levelWindow());
    EXPECT_EQ(text(screen->levelWindow()), "3 ");
    EXPECT_EQ(maths->lastGameLevel(), 3);
    EXPECT_EQ(text(screen->finalWinWindow()), announce ? "LEVEL THREE " : "");
    sched.advance(100);
    EXPECT_EQ(screen->finalWinWindow()->visible(), announce);
    sched.advance(6000);
    EXPECT_FALSE(screen->finalWinWindow()->visible()) << "the effect ended and was stopped";
    stage->removeChild(screen);
    screen->dispose();
    screen.reset();
  }
}

}  // namespace
}  // namespace vt::test
