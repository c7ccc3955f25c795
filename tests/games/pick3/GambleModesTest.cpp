#include "GambleFixture.h"
#include "superpick/AdvPickRules.h"

namespace vt::test {
namespace {

constexpr double STAKE = 2500;
constexpr Millis TURN = 400;

// The gamble's modes that its switches turn on; all are off in this game.
class GambleModesTest : public GambleFixture {
 protected:
  int clicked() const { return maths->clicked(); }
  SuperPickItem& card(int n) const { return *screen->items().at(static_cast<std::size_t>(n)); }
};

TEST_F(GambleModesTest, WithoutAnAutoPlayTimeNoTimeOutRuns) {
  deal({2, 2, 2, 2}, STAKE);
  start();
  EXPECT_FALSE(screen->autoTimeOut());
}

// After the time without a touch reveal-all turns a card; every touch restarts the wait, and once
// reveal-all has run the wait is 3000 ms. The result display stops it.
TEST_F(GambleModesTest, TheAutoPlayTimeOutTurnsACardForAWaitingPlayer) {
  constexpr Millis WAIT = 5000;
  deal({2, 2, 2, 2}, STAKE);
  screen->setAutoPlayTime(WAIT);
  start();  // play began 50 ms ago
  sched.advance(WAIT - 100);
  EXPECT_EQ(clicked(), 0);
  touchCard(0);
  sched.advance(WAIT - 10);
  EXPECT_EQ(clicked(), 1) << "the touch restarted the wait";
  sched.advance(20);
  EXPECT_EQ(clicked(), 2);
  EXPECT_TRUE(logs.contains("items picked for auto reveal = "));
  EXPECT_EQ(screen->autoTimeOut()->delay(), SubAdvancedPick3::AUTO_REVEAL_PERIOD);
  sched.advance(SubAdvancedPick3::AUTO_REVEAL_PERIOD);
  EXPECT_EQ(clicked(), 3);
  sched.advance(TURN);
  pressCollect();
  EXPECT_FALSE(screen->autoTimeOut()->running()) << "the result display stops the wait";
  sched.advance(SubAdvancedPick3::AUTO_REVEAL_PERIOD);
  EXPECT_EQ(clicked(), 3);
}

// When the result shows, every card not taken gets its value from the maths and shows it, with or
// without its before-result picture first; the report still counts only the cards taken.
TEST_F(GambleModesTest, TheCardsNotTakenAreRevealedWhenTheResultShows) {
  for (bool beforeResult : {false, true}) {
    SCOPED_TRACE(beforeResult);
    reports.clear();
    deal({2, -1, 2, -1}, STAKE);
    screen->setRevealAtGameEnd(true, beforeResult);
    start();
    touchCard(1);
    sched.advance(TURN);
    EXPECT_EQ(card(0).State(), SuperPickItem::STATE_IS_IDLE);
    sched.advance(SubAdvancedPick3::RESULT_DELAY);
    const std::pair<int, const char*> shown[] = {{0, "X2"}, {2, "X2"}, {3, "Bad Luck"}};
    for (const auto& [n, message] : shown) {
      EXPECT_EQ(card(n).State(), SuperPickItem::STATE_IS_RESULT_SHOW) << n;
      EXPECT_EQ(card(n).itemMessage()->toString(), message) << n;
    }
    EXPECT_EQ(clicked(), 1);
    sched.advance(SubAdvancedPick3::REPORT_DELAY);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].results(), "NoWin");
  }
}

// A card in caption mode CAPTION_USE_DEFINED shows its message in its caption window, centred on it
// and beneath the element under the win-message field; the others keep their own captions. The
// window of a card revealed at the end stands at once.
TEST_F(GambleModesTest, CaptionWindowsShowTheMessagesOfCardsThatUseThem) {
  deal({2, 2, 2, 2}, STAKE);
  EXPECT_TRUE(screen->captionWindows().empty()) << "this game's catalogue has no caption picture";
  assets->pictures["PickCaptionGraphic"] = TestCatalogue::pixels(120, 40);
  deal({2, 2, -1, 2}, STAKE);
  ASSERT_EQ(screen->captionWindows().size(), 4u);
  for (int n : {0, 3}) card(n).setCaptionMode(SuperPickItem::CAPTION_USE_DEFINED);
  screen->setRevealAtGameEnd(true);
  start();
  const MWindowPtr first = screen->captionWindows()[0];
  EXPECT_FALSE(first->parent()) << "a window joins the display when it is first shown";
  touchCard(0);
  sched.advance(TURN);
  ASSERT_EQ(first->parent(), screen.get());
  EXPECT_TRUE(first->visible());
  EXPECT_EQ(first->text().toString(), "X2 ");
  EXPECT_EQ(screen->getChildIndex(first) + 2, screen->getChildIndex(screen->winMessage()));
  const Rectangle pos = card(0).Pos();
  EXPECT_DOUBLE_EQ(first->x(), pos.x + (pos.width - first->width()) / 2);
  touchCard(1);
  sched.advance(TURN);
  EXPECT_FALSE(screen->captionWindows()[1]->visible()) << "card 1 captions itself";
  touchCard(2);
  sched.advance(TURN + SubAdvancedPick3::RESULT_DELAY);
  const MWindowPtr revealed = screen->captionWindows()[3];
  EXPECT_TRUE(revealed->visible());
  EXPECT_DOUBLE_EQ(revealed->alpha(), 1.0);
  EXPECT_EQ(revealed->text().toString(), "X2 ");
  sched.advance(SubAdvancedPick3::REPORT_DELAY);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(revealed->visible()) << "the end hides every caption window";
}

// A level above the last one shown is announced in the final-win window, whose effect is stopped
// when it ends; the level is then the last one shown.
TEST_F(GambleModesTest, ARiseInLevelIsAnnouncedWhenTheSwitchIsOn) {
  assets->pictures["GameLevelWindow"] = TestCatalogue::pixels(120, 40);
  for (bool animate : {false, true}) {
    SCOPED_TRACE(animate);
    deal({2, 2, 2, 2}, STAKE);
    maths->setMaxNumGameLevels(21);
    maths->setGameLevel(3);
    maths->setGameLevelDesc(TString("LEVEL THREE"));
    screen = std::make_shared<SubAdvancedPick3>(assets, maths, Money(STAKE));
    screen->setAnimateLevelChange(animate);
    stage->addChild(screen);
    EXPECT_EQ(maths->lastGameLevel(), 3);
    EXPECT_EQ(finalText(), animate ? "LEVEL THREE " : "");
    sched.advance(100);
    EXPECT_EQ(screen->finalWinWindow()->visible(), animate);
    sched.advance(20000);
    EXPECT_FALSE(screen->finalWinWindow()->visible()) << "the effect ended and was stopped";
    screen->updateDisplay();
    EXPECT_FALSE(screen->finalWinWindow()->visible()) << "the same level is not announced again";
    screen->dispose();
    screen.reset();
  }
}

// The gamble on rule sets this game does not use: dual pick and free plays, read from the maths.
class GambleRuleModesTest : public GambleFixture {
 protected:
  void play(AdvPickRules rules) {
    rules.numItems = SubAdvancedPick3::NUM_CARDS;
    pick = std::make_shared<AdvPickMaths>(Money(BALANCE), Money(STAKE), rules);
    screen = std::make_shared<SubAdvancedPick3>(assets, pick, Money(STAKE));
  }
  std::string message(int n) const { return screen->items().at(static_cast<std::size_t>(n))->itemMessage()->toString(); }
  int state(int n) const { return screen->items().at(static_cast<std::size_t>(n))->State(); }

  std::shared_ptr<AdvPickMaths> pick;
};

// Picks alternate between the kinds: a card of the kind not due is refused and takes touches again;
// a quantity card shows its plain value and a multiplier card its "X" value.
TEST_F(GambleRuleModesTest, DualPickTakesOnlyTheKindDue) {
  AdvPickRules rules;
  rules.dualPickEnabled = true;
  rules.indexOf1stMultiplierType = 2;
  rules.winType = PickTypes::MultiplyWins;
  rules.playType = PickTypes::PickForX;
  rules.internalMaxPicks = 2;
  rules.winList = {3, 4, 2, 5};
  play(rules);
  start();
  touchCard(2);
  EXPECT_TRUE(pick->pickingQuantity()) << "a multiplier card while a quantity is due";
  EXPECT_EQ(state(2), SuperPickItem::STATE_IS_IDLE);
  touchCard(0);
  EXPECT_FALSE(pick->pickingQuantity()) << "the quantity is taken";
  EXPECT_EQ(message(0), std::to_string(pick->itemShown(0)));
  sched.advance(TURN);
  touchCard(1);
  EXPECT_EQ(state(1), SuperPickItem::STATE_IS_IDLE) << "a quantity card while a multiplier is due";
  EXPECT_EQ(pick->clicked(), 0);
  touchCard(2);
  EXPECT_EQ(pick->clicked(), 1) << "the refused card took its touch again";
  EXPECT_EQ(message(2), "X" + std::to_string(pick->itemShown(2)));
}

// With free plays a winning card shows the free plays and multiplier won, the bonus window the
// stake, and the result the free plays; the end-of-game reveal stays off.
TEST_F(GambleRuleModesTest, FreePlaysShowThePlaysWon) {
  AdvPickRules rules;
  rules.winType = PickTypes::FreePlayWins;
  rules.playType = PickTypes::PickForX;
  rules.internalMaxPicks = 1;
  rules.winList = {1, 1, 1, 1};
  play(rules);
  screen->setRevealAtGameEnd(true);
  start();
  touchCard(0);
  const std::string plays = std::to_string(pick->currentFreeplays()), times = std::to_string(pick->currentMultiplier());
  EXPECT_EQ(message(0), plays + " Plays, X" + times);
  sched.advance(TURN + SubAdvancedPick3::RESULT_DELAY + 50);
  EXPECT_EQ(bonusWinText(), MoneyFormatting::format(Money(STAKE)));
  EXPECT_EQ(finalText(), "YOU WIN " + plays + " FREE PLAYS AT X" + times + " ");
  EXPECT_EQ(state(1), SuperPickItem::STATE_IS_IDLE) << "free plays keep the reveal off";
}

// Under dual pick reveal-all draws only cards of the kind due.
TEST_F(GambleRuleModesTest, DualPickRevealAllTakesACardOfTheKindDue) {
  assets->pictures["RevealBtn"] = assets->pictures["altRevealBtn"] = TestCatalogue::pixels(60, 60);
  AdvPickRules rules;
  rules.dualPickEnabled = true;
  rules.indexOf1stMultiplierType = 3;
  rules.winType = PickTypes::MultiplyWins;
  rules.playType = PickTypes::PickForX;
  rules.winList = {3, 4, 2, 5};
  play(rules);
  start();
  auto drawn = std::make_shared<ScriptedRandom>(std::vector<double>{});
  drawn->pushIndex(3, 4);  // the multiplier card: drawn again
  drawn->pushIndex(1, 4);
  drawn->pushIndex(3, 4);  // due now, but waiting for card 1's turn
  {
    ScopedRandom scripted(drawn);
    MouseEvent click(MouseEvent::CLICK, 0, 0);
    screen->revealButton()->dispatchEvent(click);
  }
  EXPECT_NE(state(1), SuperPickItem::STATE_IS_IDLE) << "taken";
  EXPECT_EQ(state(3), SuperPickItem::STATE_IS_DISABLED) << "not taken";
  EXPECT_FALSE(pick->pickingQuantity());
}

// Each music switch stops or restarts the background music at its moment.
TEST_F(GambleRuleModesTest, TheMusicSwitchesActAtTheirMoments) {
  auto playing = [this] {
    const auto& channel = screen->backgroundMusic()->channel();
    return channel && channel->playing();
  };
  deal({2, -1, 2, 2}, STAKE);
  screen->setMusicSwitches({.stopOnSelection = true});
  start();
  touchCard(0);
  EXPECT_FALSE(playing()) << "stopped at the selection";
  screen->dispose();
  deal({2, -1, 2, 2}, STAKE);
  screen->setMusicSwitches({.stopAtResult = true});
  start();
  touchCard(1);
  sched.advance(TURN);
  EXPECT_TRUE(playing());
  sched.advance(SubAdvancedPick3::RESULT_DELAY);
  EXPECT_FALSE(playing()) << "stopped at the result";
}

// With the restart switch on, the background music starts again from its beginning after each turn.
TEST_F(GambleRuleModesTest, TheMusicRestartsAfterATurnWhenSwitchedOn) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart);
    deal({2, 2, 2, 2}, STAKE);
    screen->setMusicSwitches({.restartAfterTurn = restart});
    start();
    auto musicPlays = [this] {
      int n = 0;
      for (const RecordingMixer::Play& p : mixer.plays) n += p.length == sounds.at("BackgroundMusic") ? 1 : 0;
      return n;
    };
    const int before = musicPlays();
    touchCard(0);
    sched.advance(TURN);
    EXPECT_EQ(musicPlays(), before + (restart ? 1 : 0));
    screen->dispose();
    screen.reset();
  }
}

}  // namespace
}  // namespace vt::test
