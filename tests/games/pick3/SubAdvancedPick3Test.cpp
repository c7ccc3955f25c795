#include "GambleFixture.h"
#include "app/util/Utility.h"
#include "widgets/MTextField.h"

namespace vt::test {
namespace {

constexpr double STAKE = 2500;
// Long enough for a card to turn (1 ms and 250 ms stages) and show its caption.
constexpr Millis TURN = 400;

class SubAdvancedPick3Test : public GambleFixture {};

TEST_F(SubAdvancedPick3Test, TheLayoutStacksInItsOrder) {
  deal({2, 2, 2, 2}, STAKE);
  const PickLayers& backdrops = screen->backdrops();
  EXPECT_EQ(backdrops.count(), 5);
  std::vector<DisplayObjectPtr> expected{screen->backgroundImage()};
  for (int i : {0, 1, 2, 3, 5}) expected.push_back(backdrops.picture(i));
  for (const SuperPickItemPtr& card : screen->items()) expected.push_back(card);
  expected.push_back(screen->collectButton());
  expected.push_back(screen->bonusWinWindow());
  expected.push_back(screen->winMessage());
  expected.push_back(screen->finalWinWindow());
  ASSERT_EQ(screen->numChildren(), static_cast<int>(expected.size()));
  for (int i = 0; i < screen->numChildren(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(screen->getChildAt(i), expected[static_cast<std::size_t>(i)]);
  }
  EXPECT_FALSE(screen->winMessage()->visible());
  EXPECT_FALSE(screen->finalWinWindow()->visible());
  for (int i : {0, 2, 3, 5}) EXPECT_TRUE(backdrops.picture(i)->visible());
  EXPECT_EQ(backdrops.picture(5)->x(), 9);
  const std::vector<std::pair<int, int>> places{{48, 147}, {276, 146}, {504, 145}, {735, 142}};
  for (std::size_t n = 0; n < places.size(); ++n) {
    EXPECT_EQ(screen->items()[n]->Pos().x, places[n].first);
    EXPECT_EQ(screen->items()[n]->Pos().y, places[n].second);
    EXPECT_EQ(screen->items()[n]->itemNum(), static_cast<int>(n));
  }
}

// The banner drops from above the top edge as soon as the screen is built, before play starts.
TEST_F(SubAdvancedPick3Test, TheBannerDropsAtBuildAndTheBonusWindowCountsToTheStake) {
  deal({2, 2, 2, 2}, STAKE);
  const DisplayObjectPtr banner = screen->backdrops().picture(1);
  EXPECT_EQ(banner->y(), -120);
  sched.advance(500);
  EXPECT_GT(banner->y(), -120);
  EXPECT_EQ(bonusWinText(), "$25.00");
  sched.advance(700);
  EXPECT_EQ(banner->y(), 1);
  EXPECT_EQ(banner->x(), 148);
  EXPECT_TRUE(played("BackSound1"));
  EXPECT_TRUE(played("BackgroundMusic"));
}

// Until the start-up delay has passed after being shown, neither cards nor Collect answer.
TEST_F(SubAdvancedPick3Test, NothingAnswersBeforePlayStarts) {
  deal({2, -1, 2, 2}, STAKE);
  stage->addChild(screen);
  sched.advance(SubAdvancedPick3::START_UP_DELAY - 100);
  touchCard(0);
  pressCollect();
  EXPECT_EQ(maths->clicked(), 0);
  EXPECT_TRUE(reports.empty());
  sched.advance(200);
  EXPECT_TRUE(screen->playing());
  touchCard(1);
  EXPECT_EQ(maths->clicked(), 1);
}

// Whole gambles: which cards are turned, whether Collect ends it, what the final window shows and
// what the report says. The stake is already in the balance, so the report is the net change.
TEST_F(SubAdvancedPick3Test, WholeGambles) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> dealt;
    std::vector<int> cards;
    bool collect;
    const char* result;
    double win;
    const char* finalText;  // empty: no result window
    bool bonusSound;
  };
  const Case cases[] = {
      {"collect before any card", {2, 2, 2, 2}, {}, true, "NoWin", 0, "", false},
      {"the first card loses", {-1, 2, 2, 2}, {0}, false, "NoWin", -STAKE, "Bad Luck ", false},
      {"a doubling, then a loss", {2, 2, -1, 2}, {1, 2}, false, "NoWin", -STAKE, "Bad Luck ", false},
      {"one doubling, collect", {-1, 2, -1, -1}, {1}, true, "OneWin", STAKE, "YOU WIN $50.00", true},
      {"two doublings, collect", {2, -1, 2, -1}, {0, 2}, true, "TwoWins", 3 * STAKE, "YOU WIN $100.00", true},
      {"four doublings wait for collect",
       {2, 2, 2, 2},
       {3, 2, 1, 0},
       true,
       "FourWins",
       15 * STAKE,
       "YOU WIN $400.00",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    mixer.plays.clear();
    deal(c.dealt, STAKE);
    start();
    for (int card : c.cards) {
      touchCard(card);
      sched.advance(TURN);
    }
    if (!c.collect) {
      EXPECT_TRUE(reports.empty());
      EXPECT_EQ(bonusWinText(), " ") << "a lost card blanks the bonus window";
      sched.advance(SubAdvancedPick3::RESULT_DELAY);
    } else {
      sched.advance(60000);
      EXPECT_TRUE(reports.empty()) << "the gamble waits for Collect";
      if (!c.cards.empty()) {
        EXPECT_EQ(bonusWinText(), std::string(c.finalText).substr(8));
      }
      pressCollect();
    }
    if (*c.finalText) {
      ASSERT_TRUE(screen);
      EXPECT_TRUE(reports.empty());
      sched.advance(1100);  // the window counts up in 20 steps of 50 ms
      EXPECT_TRUE(screen->finalWinWindow()->visible());
      EXPECT_EQ(finalText(), c.finalText);
      sched.advance(SubAdvancedPick3::REPORT_DELAY - 1200);
      EXPECT_TRUE(reports.empty());
      sched.advance(200);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].results(), c.result);
    EXPECT_EQ(reports[0].totalWin().value(), c.win);
    EXPECT_FALSE(screen) << "the application dropped the screen";
    EXPECT_EQ(played("BonusWinSound"), c.bonusSound);
    sched.advance(10000);
    EXPECT_EQ(reports.size(), 1u) << "nothing of the gamble runs after its report";
  }
}

// Collect while a card turns: that card counts, and the end of its turn neither delays nor repeats
// the result display.
TEST_F(SubAdvancedPick3Test, CollectWhileACardTurns) {
  struct Case {
    std::int32_t card;
    const char* result;
    double win;
    const char* finalText;
  };
  for (const Case& c : {Case{-1, "NoWin", -STAKE, "Bad Luck "}, Case{2, "OneWin", STAKE, "YOU WIN $50.00"}}) {
    SCOPED_TRACE(c.result);
    reports.clear();
    deal({c.card, 2, 2, 2}, STAKE);
    start();
    touchCard(0);
    sched.advance(50);
    const Millis collectedAt = sched.now();
    pressCollect();
    sched.advance(1200);
    EXPECT_EQ(finalText(), c.finalText);
    sched.advance(2000);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].results(), c.result);
    EXPECT_EQ(reports[0].totalWin().value(), c.win);
    EXPECT_LE(reportedAt - collectedAt, SubAdvancedPick3::REPORT_DELAY + 40);
    EXPECT_GE(reportedAt - collectedAt, SubAdvancedPick3::REPORT_DELAY);
  }
}

TEST_F(SubAdvancedPick3Test, OneCardTurnsAtATime) {
  deal({2, 2, -1, 2}, STAKE);
  start();
  touchCard(0);
  touchCard(1);
  touchCard(2);
  EXPECT_EQ(maths->clicked(), 1);
  for (int n : {1, 2, 3})
    EXPECT_EQ(screen->items()[static_cast<std::size_t>(n)]->State(), SuperPickItem::STATE_IS_DISABLED);
  sched.advance(TURN + 500);  // the turn, then the bonus window's count-up
  for (int n : {1, 2, 3})
    EXPECT_EQ(screen->items()[static_cast<std::size_t>(n)]->State(), SuperPickItem::STATE_IS_IDLE);
  EXPECT_EQ(screen->items()[0]->captionText()->text(), "X2");
  EXPECT_EQ(bonusWinText(), "$50.00");
  touchCard(2);
  sched.advance(TURN);
  EXPECT_EQ(screen->items()[2]->captionText()->text(), "Bad Luck");
  EXPECT_EQ(maths->clicked(), 2);
  touchCard(3);
  EXPECT_EQ(maths->clicked(), 2) << "a lost gamble takes no further card";
}

// The application's teardown (after a fatal error, say) empties the display tree and then disposes the
// screen, in the middle of a turn: nothing of the gamble runs afterwards.
TEST_F(SubAdvancedPick3Test, TheApplicationsTeardownMidTurnLeavesNothingRunning) {
  deal({2, -1, 2, 2}, STAKE);
  start();
  touchCard(0);
  sched.advance(400);
  touchCard(1);
  sched.advance(100);
  stage->removeChild(screen);
  Utility::fullRemoveChildDisObjects(screen.get());
  screen->dispose();
  EXPECT_EQ(screen->numChildren(), 0);
  mixer.plays.clear();
  sched.advance(10000);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(mixer.plays.empty());
  screen.reset();
}

}  // namespace
}  // namespace vt::test
