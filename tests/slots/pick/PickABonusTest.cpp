/*
 * Runs a PickABonus overlay over a fake reel set and follows it from fade-in to the reported pick.
 * Each test opens an overlay with three cells, moves the virtual clock past the half-second fade,
 * clicks at a point and checks what the cells show at given times. The end is set by the effect
 * length of the picked symbol, which the fixture writes into the fake's table. Clicks go to the
 * overlay as coordinates, so its own search for the cell is tested too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SlotTestDoubles.h"
#include "app/game/GameSettings.h"
#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "slots/pick/BonusPickerEvent.h"
#include "slots/pick/PickABonus.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

constexpr int SELECTOR = 17;

class PickABonusTest : public ::testing::Test {
 protected:
  // savedSize is initialized before this body runs, so it keeps the size from before the test for
  // the destructor to restore.
  PickABonusTest() {
    GameSettings::GameSize = {960, 576};
    reels->info->chainMs[SELECTOR] = 1500;
    reels->info->chainMs[20] = 2400;  // the selected symbol's effect
  }
  ~PickABonusTest() override {
    if (overlay) overlay->dispose();
    GameSettings::GameSize = savedSize;
    MSoundControl::dispose();
  }

  // Three cells: reels 0 and 1 of the middle row, reel 1 of the top row.
  void open(int nonSelectDelay = 1000, DisplayObjectPtr background = nullptr) {
    // Cells are numbered in the order of this list, and a location is given as row, then reel.
    // Every cell would reveal symbol 20 when picked. The two remaining cells share 21 and 22,
    // which are handed out in cell order.
    overlay = std::make_shared<PickABonus>(reels, std::vector<BonusPickLocation>{{1, 0}, {1, 1}, {0, 1}}, SELECTOR,
                                           std::vector<int>{20, 20, 20}, std::vector<int>{21, 22}, nullptr, nullptr,
                                           30000, nonSelectDelay, background);
    overlay->addEventListener(BonusPickerEvent::BONUS_PICKED,
                              [this](Event& e) { picks.push_back(e.as<BonusPickerEvent>().itemPicked()); });
  }
  void click(double x, double y) { overlay->dispatchEvent(MouseEvent(MouseEvent::CLICK, x, y)); }
  // A cell whose item has been removed is reported as -1, which is how the tests see that the
  // overlay has been cleared.
  std::vector<int> shown() const {
    std::vector<int> symbols;
    for (std::size_t i = 0; i < overlay->cellCount(); ++i)
      symbols.push_back(test::FakeReelSetView::symbolOf(overlay->cellItem(i)));
    return symbols;
  }

  VirtualScheduler sched;
  test::RecordingMixer mixer;
  GameSettings::Size savedSize = GameSettings::GameSize;
  std::shared_ptr<test::FakeReelSetView> reels = std::make_shared<test::FakeReelSetView>();
  std::shared_ptr<PickABonus> overlay;
  std::vector<double> picks;
};

TEST_F(PickABonusTest, PanelFadesInOverHalfASecondAndOnlyThenTakesClicks) {
  open();
  auto panel = std::dynamic_pointer_cast<Shape>(overlay->background());
  ASSERT_TRUE(panel);
  EXPECT_EQ(overlay->getChildIndex(panel), 0);
  EXPECT_EQ(panel->alpha(), 0);
  // Ten advances of 50 ms make up the half second, and alpha grows by a tenth with each. The click
  // comes before each advance, so the last one is sent at 450 ms and must still be ignored.
  for (int tick = 1; tick <= 10; ++tick) {
    click(150, 230);
    EXPECT_FALSE(overlay->takingClicks()) << tick;
    sched.advance(50);
    EXPECT_NEAR(panel->alpha(), tick / 10.0, 1e-9) << tick;
  }
  EXPECT_TRUE(std::isnan(overlay->pickedItem()));
  EXPECT_TRUE(overlay->takingClicks());
  click(150, 230);
  EXPECT_EQ(overlay->pickedItem(), 0);
}

TEST_F(PickABonusTest, ClickPointPicksTheFirstCellHoldingItEdgesIncluded) {
  struct Case {
    const char* name;
    double x, y;
    double picked;  // NaN: no cell
  };
  const double none = std::nan("");
  // Cells are 121 wide and high: cell 0 spans x 100 to 221 and y 171 to 292, cell 1 begins at x
  // 221, and cell 2 lies above cell 1 from y 50 to 171. Borders belong to both neighbours, so the
  // order of the cells decides: x 221 goes to cell 0, and y 171 on reel 1 goes to cell 1 before
  // cell 2.
  const std::vector<Case> cases = {
      {"inside reel 0", 150, 230, 0},
      {"shared edge of reels 0 and 1", 221, 230, 0},
      {"just right of the edge", 222, 230, 1},
      {"edge between middle and top rows of reel 1", 300, 171, 1},
      {"top row of reel 1", 300, 100, 2},
      {"top-left corner", 100, 171, 0},
      {"bottom-right corner of reel 1", 342, 292, 1},
      {"left of every cell", 99, 230, none},
      {"top row of reel 0 holds no cell", 150, 100, none},
  };
  for (const auto& c : cases) {
    open();
    sched.advance(500);
    click(c.x, c.y);
    // NaN compares unequal even to itself, so a miss cannot go through EXPECT_EQ. A miss also has
    // to leave the overlay usable, with clicks accepted and the selector effect still running.
    if (std::isnan(c.picked)) {
      EXPECT_TRUE(std::isnan(overlay->pickedItem())) << c.name;
      EXPECT_TRUE(overlay->takingClicks()) << c.name;
      EXPECT_TRUE(overlay->cellPlayer(0)->isRunning()) << c.name;
    } else {
      EXPECT_EQ(overlay->pickedItem(), c.picked) << c.name;
      EXPECT_FALSE(overlay->takingClicks()) << c.name;
    }
    overlay->dispose();
  }
}

TEST_F(PickABonusTest, PickedCellThenTheOthersInOrderThenEverythingGoesAndThePickIsReported) {
  open();
  EXPECT_EQ(shown(), (std::vector<int>{SELECTOR, SELECTOR, SELECTOR}));
  EXPECT_EQ(overlay->cellItem(1)->x(), 221);
  EXPECT_EQ(overlay->cellItem(2)->y(), 50);
  sched.advance(500);
  click(300, 230);  // cell 1
  EXPECT_EQ(shown(), (std::vector<int>{SELECTOR, 20, SELECTOR}));
  EXPECT_FALSE(overlay->cellPlayer(0)->isRunning());
  // The other cells wait 1000 ms from the click, not from the opening. One millisecond earlier
  // they still show the selector.
  sched.advance(999);
  EXPECT_EQ(shown()[0], SELECTOR);
  sched.advance(1);
  EXPECT_EQ(shown(), (std::vector<int>{21, 20, 22}));
  // 1000 ms of the 2400 ms effect have passed, so this stops one millisecond short of its end; the
  // next one clears the overlay and reports the pick.
  sched.advance(2400 - 1000 - 1);
  EXPECT_TRUE(picks.empty());
  sched.advance(1);
  EXPECT_EQ(picks, std::vector<double>{1});
  EXPECT_EQ(overlay->numChildren(), 0);  // own panel and every item removed
  EXPECT_EQ(shown(), (std::vector<int>{-1, -1, -1}));
  // Further time must not produce a second report.
  sched.advance(5000);
  EXPECT_EQ(picks.size(), 1u);
}

TEST_F(PickABonusTest, NotSelectedRevealLaterThanTheSelectedEffectNeverShowsOnTheEmptiedOverlay) {
  open(3000);
  sched.advance(500);
  click(150, 230);
  // The reveal is due 3000 ms after the click, but the effect ends at 2400 and clears the overlay.
  // The next advance reaches 3400, past the moment when a leftover timer would have put symbols
  // back.
  sched.advance(2400);
  EXPECT_EQ(picks, std::vector<double>{0});
  sched.advance(1000);
  EXPECT_EQ(overlay->numChildren(), 0);
}

TEST_F(PickABonusTest, OnlyTheFirstSelectorPlaysItsSoundAndThePickedSymbolPlaysOwn) {
  open();
  sched.advance(100);
  // Three selectors run at once but one sound has started, and it starts during the fade, before
  // clicks are taken.
  EXPECT_EQ(mixer.started, std::vector<Millis>{test::soundLengthOf(SELECTOR)});
  sched.advance(400);
  mixer.started.clear();
  click(150, 230);
  // Goes past the 1000 ms delay, so the two other symbols have already been revealed when the
  // started sounds are compared.
  sched.advance(1100);  // not-selected effects play without sound
  EXPECT_EQ(mixer.started, std::vector<Millis>{test::soundLengthOf(20)});
}

TEST_F(PickABonusTest, GivenBackgroundIsShownNotAddedAndHiddenAtTheEnd) {
  auto background = std::make_shared<Shape>();
  background->setVisible(false);
  open(1000, background);
  EXPECT_TRUE(background->visible());
  // Index -1 means that the overlay did not adopt the given shape as a child, so it only switches
  // its visibility and fades it. A panel of its own sits at index 0 instead.
  EXPECT_EQ(overlay->getChildIndex(background), -1);
  sched.advance(500);
  EXPECT_EQ(background->alpha(), 1);
  click(150, 230);
  sched.advance(2400);
  EXPECT_FALSE(background->visible());
  EXPECT_EQ(picks.size(), 1u);
}

TEST_F(PickABonusTest, DisposeStopsEverythingAndLaterClicksAndTicksDoNothing) {
  open();
  sched.advance(500);
  click(150, 230);
  // Comes between the click and the reveal, so both the reveal and the closing report are still
  // pending and must be dropped. The fixture disposes the overlay again at the end, so a second
  // call has to be harmless.
  overlay->dispose();
  sched.advance(5000);
  click(150, 230);
  EXPECT_TRUE(picks.empty());
  EXPECT_EQ(overlay->numChildren(), 0);
}

}  // namespace
}  // namespace vt
