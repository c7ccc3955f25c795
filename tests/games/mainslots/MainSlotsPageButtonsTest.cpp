#include "MainSlotsFixture.h"
#include "app/util/Disposable.h"
#include "platform/display/Container.h"

namespace vt::test {
namespace {

// Pages standing in for the pay-table pages: they record what they were opened on and whether
// they were disposed.
class StubPages : public Container, public Disposable {
 public:
  void dispose() override { disposed = true; }
  PayTablePtr table;
  std::shared_ptr<IReelSetView> reels;
  bool disposed = false;
};

// The screen with the collect, pay-table and menu buttons in its catalogue.
class MainSlotsPageButtonsTest : public MainSlotsFixture {
 protected:
  MainSlotsPageButtonsTest() {
    auto names = ScreenAssets::applicationSet();
    for (const char* name : {"CollectBtn", "altCollectBtn", "PayTableBtn", "altPayTableBtn", "MenuBtn", "altMenuBtn"})
      names.insert(std::string("MainSlots:") + name);
    assets = std::make_shared<ScreenAssets>(names);
    makePayTablePages = [this](IAssetAccess&, PayTablePtr table, std::shared_ptr<IReelSetView> view) {
      pages = std::make_shared<StubPages>();
      pages->table = std::move(table);
      pages->reels = std::move(view);
      return pages;
    };
  }
  bool enabled(const std::string& name) { return screen->button(name)->enabled(); }

  std::shared_ptr<StubPages> pages;
};

TEST_F(MainSlotsPageButtonsTest, CollectEmptiesTheBalanceAndTheCreditMeterShowsIt) {
  build(20000);
  click(screen->button(SlotButtonState::COLLECT));
  EXPECT_EQ(maths().balance().value(), 0);
  sched.advance(1000);
  EXPECT_EQ(screen->creditWindow()->getAmount().value(), 0);
}

// The pages lie over the screen with every slot button off, and closing them returns the screen
// to between bets without a report.
TEST_F(MainSlotsPageButtonsTest, ThePayTablePagesOpenOverTheScreenAndCloseBackToBetweenBets) {
  build();
  const auto& payTable = screen->button(SlotButtonState::PAYTABLE);
  ASSERT_TRUE(payTable);
  EXPECT_EQ(payTable->x(), 57);
  EXPECT_EQ(payTable->y(), 483);
  click(payTable);
  ASSERT_TRUE(pages);
  EXPECT_EQ(screen->payTablePages(), pages);
  EXPECT_EQ(pages->table, maths().currentPaytable());
  EXPECT_TRUE(pages->reels);
  EXPECT_EQ(screen->getChildIndex(pages), static_cast<int>(screen->numChildren()) - 1) << "on top of the screen";
  EXPECT_EQ(countEvents("Show Help"), 1);
  EXPECT_EQ(screen->buttons().currentState(), SlotControlState::GAME_NOT_ACTIVE);
  EXPECT_FALSE(enabled(SlotButtonState::SPIN));

  pages->dispatchEvent(Event(MainSlots::PAYTABLE_CLOSING));
  EXPECT_TRUE(pages->disposed);
  EXPECT_LT(screen->getChildIndex(pages), 0);
  EXPECT_FALSE(screen->payTablePages());
  EXPECT_EQ(screen->buttons().currentState(), SlotControlState::BETWEEN_BETS);
  EXPECT_TRUE(enabled(SlotButtonState::SPIN));
  EXPECT_TRUE(reports.empty()) << "the screen is not left";
}

// The menu is a report that the flow leads straight back: nothing is booked and the screen is
// between bets again. A game the application does not keep switches the menu off for good.
TEST_F(MainSlotsPageButtonsTest, TheMenuLeavesThroughAReportAndComesStraightBackUnlessSwitchedOff) {
  build();
  click(screen->button(SlotButtonState::MENU));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, "ShowMenu");
  EXPECT_EQ(countEvents("Show Game Menu"), 1);
  EXPECT_FALSE(screen->lastWin());
  EXPECT_EQ(screen->buttons().currentState(), SlotControlState::BETWEEN_BETS);
  EXPECT_TRUE(screen->isIdle());
  EXPECT_TRUE(enabled(SlotButtonState::MENU));

  screen->disableMenu();
  EXPECT_FALSE(enabled(SlotButtonState::MENU));
  click(screen->button(SlotButtonState::MENU));
  EXPECT_EQ(reports.size(), 1u) << "a switched-off menu ignores presses";
}

// Free spins hide the groups of buttons a configuration names from the award to idle; this game
// hides none.
TEST_F(MainSlotsPageButtonsTest, FreeSpinsHideTheConfiguredButtonGroupsUntilIdle) {
  using S = SlotButtonState;
  const std::vector<std::string> betButtons = {S::COLLECT, S::LINES_UP, S::BET_UP, S::BET_DOWN, S::MAX_BET};
  const std::vector<std::string> pageButtons = {S::PAYTABLE, S::HELP, S::MENU};
  struct Case {
    const char* name;
    FreeSpinButtonHiding hiding;
    std::vector<std::string> hidden;
    bool autoplayHidden;
  };
  std::vector<std::string> all = betButtons;
  all.insert(all.end(), pageButtons.begin(), pageButtons.end());
  all.push_back(S::WEB_BTN);
  const Case cases[] = {
      {"this game", {}, {}, false},
      {"bet buttons", {true, false, false}, betButtons, true},
      {"page buttons", {false, true, false}, pageButtons, false},
      {"web button", {false, false, true}, {S::WEB_BTN}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    screen->setFreeSpinButtonHiding(c.hiding);
    queueSpin(THREE_SCATTERS);
    pressSpin();
    runUntilReports(1, 20000);
    sched.advance(600);
    ASSERT_GT(maths().freeSpins(), 0);
    for (const auto& name : all) {
      const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), name) != c.hidden.end();
      EXPECT_EQ(screen->button(name)->visible(), !hidden) << name;
    }
    EXPECT_EQ(screen->autoplayButton()->visible(), !c.autoplayHidden);
    runUntilIdle(200000);
    ASSERT_TRUE(screen->isIdle());
    for (const auto& name : all) EXPECT_TRUE(screen->button(name)->visible()) << name << " at idle";
    EXPECT_TRUE(screen->autoplayButton()->visible());
    dropScreen();
  }
}

}  // namespace
}  // namespace vt::test
