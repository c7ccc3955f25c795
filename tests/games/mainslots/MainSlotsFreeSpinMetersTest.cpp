#include "MainSlotsFixture.h"
#include "widgets/ProgressBar.h"

namespace vt::test {
namespace {

// The screen with the free-spin meters in its catalogue: the free-spins counter, the free-spins bar
// and the fixed free-spin win meter.
class MainSlotsFreeSpinMetersTest : public MainSlotsFixture {
 protected:
  MainSlotsFreeSpinMetersTest() {
    auto names = ScreenAssets::applicationSet();
    for (const char* name : {"MainSlots:FreeSpinsWindow", "MainSlots:FreeSpinsBarWindow", "MainSlots:FixedFSWinWindow"})
      names.insert(name);
    assets = std::make_shared<ScreenAssets>(names);
  }
  std::string text(const MWindowPtr& window) { return window->text().toString(); }
  double barFill() { return screen->freeSpinsBarWindow()->bar()->progressAmount(); }
  bool shown(const MWindowPtr& window) { return window->visible(); }
};

// The meters come up with the award, count the series down and go away with it.
TEST_F(MainSlotsFreeSpinMetersTest, TheMetersCountTheSeriesDownAndHideAtItsEnd) {
  build();
  ASSERT_TRUE(screen->freeSpinsWindow() && screen->freeSpinsBarWindow() && screen->fixedFreeSpinWinWindow());
  MWindowPtr counter = screen->freeSpinsWindow(), bar = screen->freeSpinsBarWindow(),
             fixed = screen->fixedFreeSpinWinWindow();
  EXPECT_FALSE(shown(counter) || shown(bar) || shown(fixed)) << "hidden until free spins are awarded";

  queueSpin(THREE_SCATTERS);
  pressSpin();
  runUntilReports(1, 20000);
  sched.advance(600);  // the meters switch 500 ms after the award's booking
  EXPECT_TRUE(shown(counter) && shown(bar) && shown(fixed));
  EXPECT_EQ(text(counter), "10");  // a count, not money
  EXPECT_EQ(text(bar), "10 ");
  EXPECT_DOUBLE_EQ(barFill(), 1);
  EXPECT_EQ(fixed->getAmount().value(), 180) << "the award spin's win";

  sched.advance(1000);  // the first free spin has started
  ASSERT_TRUE(reels().spinning());
  EXPECT_EQ(text(counter), "9") << "the spins left once this one is taken";
  runUntilReports(2, 20000);
  EXPECT_EQ(text(bar), "9 ");
  EXPECT_DOUBLE_EQ(barFill(), 0.9);

  runUntilIdle(200000);
  EXPECT_TRUE(screen->isIdle());
  EXPECT_FALSE(shown(counter));
  EXPECT_FALSE(shown(bar));
  EXPECT_FALSE(shown(fixed));
  EXPECT_EQ(text(counter), " ");
  EXPECT_EQ(text(fixed), " ");
}

}  // namespace
}  // namespace vt::test
