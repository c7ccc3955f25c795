/*
 * Builds the screen from the fixture's small catalogue and checks what stands there: child order,
 * layer positions and sizes, window texts, and which assets may be missing. Tests that change the
 * catalogue do so before build, because the screen is constructed from it there. Where the clock
 * runs, it shows that layers stay still, that the winnings count up, that early clicks are
 * ignored, or that a game ends without the optional assets.
 */
#include "app/money/MoneyFormatting.h"
#include "games/pick2/ZuvFixture.h"

namespace vt::test {
namespace {

using ZuvLayoutTest = ZuvFixture;

TEST_F(ZuvLayoutTest, ChildrenStackFromBackgroundToEndWindow) {
  build();
  const SubAdvancedPick2& s = *screen;
  std::vector<DisplayObjectPtr> expected;
  for (int i = 0; i < 4; ++i) expected.push_back(nullptr);  // caption slots: checked apart
  for (int i : {0, 1, 4, 5, 6}) expected.push_back(s.backdrops().picture(i));
  for (const auto& each : s.items()) expected.push_back(each);
  for (int i = 0; i <= 12; ++i) expected.push_back(s.foregrounds().picture(i));
  expected.push_back(s.revealButton());
  expected.push_back(s.winningsWindow());
  expected.push_back(s.picksLeftWindow());
  // The list has 29 entries: 4 caption slots, 5 backdrops, 4 items, 13 foregrounds and 3 controls.
  // They take children 1 to 29 behind child 0, and the two after them make 32.
  ASSERT_EQ(s.numChildren(), 1 + static_cast<int>(expected.size()) + 2) << "plus the win line and the end window";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (!expected[i]) continue;
    EXPECT_EQ(s.getChildAt(static_cast<int>(i) + 1), expected[i]) << "child " << i + 1;
  }
  // A caption slot may be hidden or merely have no width; either way it shows nothing before a
  // pick.
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(s.getChildAt(n)->visible() && s.getChildAt(n)->width() > 0);
  EXPECT_EQ(s.getChildAt(s.numChildren() - 1), s.finalWinWindow());
  EXPECT_FALSE(s.finalWinWindow()->visible());
  EXPECT_EQ(s.finalWinWindow()->y(), 579) << "waits below the screen";
  EXPECT_EQ(s.revealButton()->x(), 879);
  EXPECT_EQ(s.revealButton()->y(), 491);
}

TEST_F(ZuvLayoutTest, StaticLayersShowAndAnimatedOnesWaitHiddenWithPlayers) {
  build();
  struct Case {
    bool back;
    int layer;
    bool exists, visible, player;
  };
  // Backdrops 0 and 1 and foregrounds 10 to 12 are static, so visible and without a player;
  // backdrops 4 to 6 and foregrounds 0 to 9 are animated, so hidden and with one. Any other layer
  // must have neither picture nor player.
  std::vector<Case> cases;
  for (int i = 0; i < PickLayers::NUM_LAYERS; ++i) {
    const bool backExists = i == 0 || i == 1 || (i >= 4 && i <= 6);
    cases.push_back({true, i, backExists, i <= 1, i >= 4 && i <= 6});
    cases.push_back({false, i, i <= 12, i >= 10 && i <= 12, i <= 9});
  }
  for (const Case& c : cases) {
    const PickLayers& layers = c.back ? screen->backdrops() : screen->foregrounds();
    const std::string what = (c.back ? "backdrop " : "foreground ") + std::to_string(c.layer);
    ASSERT_EQ(layers.picture(c.layer) != nullptr, c.exists) << what;
    EXPECT_EQ(layers.tween(c.layer) != nullptr, c.player) << what;
    if (c.exists) {
      EXPECT_EQ(layers.picture(c.layer)->visible(), c.visible) << what;
    }
  }
  EXPECT_EQ(screen->backdrops().count(), 5);
  EXPECT_EQ(screen->foregrounds().count(), 13);
  sched.advance(1000);
  EXPECT_TRUE(runningLayers(screen->backdrops()).empty());
  EXPECT_TRUE(runningLayers(screen->foregrounds()).empty());
}

TEST_F(ZuvLayoutTest, LayersStandAtTheirRowsInTheirOwnSize) {
  // Much smaller than the row's own size, so the width of 100 checked below can come only from the
  // picture.
  assets->pictures["BackDrops0"] = TestCatalogue::pixels(100, 50);
  build();
  struct Case {
    bool back;
    int layer;
    double x, y;
  };
  for (const Case& c : {Case{true, 0, 0, 0}, Case{true, 4, -1, 0}, Case{true, 6, 368, 66}, Case{false, 0, 504, 102},
                        Case{false, 9, 238, 243}, Case{false, 10, 813, 1}, Case{false, 11, 15, 0},
                        Case{false, 12, 883, 544}}) {
    const auto& picture = (c.back ? screen->backdrops() : screen->foregrounds()).picture(c.layer);
    EXPECT_EQ(picture->x(), c.x) << c.layer;
    EXPECT_EQ(picture->y(), c.y) << c.layer;
  }
  EXPECT_EQ(screen->backdrops().picture(0)->width(), 100) << "the row's 960 x 270 only sizes animated clips";
  // The catalogue gives each sound its own length, so the length tells which sound the layer got.
  EXPECT_EQ(screen->backdrops().sound(4)->lengthMs(), ZuvSounds::BACK4);
  EXPECT_EQ(screen->foregrounds().sound(3)->lengthMs(), ZuvSounds::FORE3);
  EXPECT_EQ(screen->foregrounds().sound(2), nullptr);
}

TEST_F(ZuvLayoutTest, WindowsShowThePicksAndCountUpToTheStake) {
  build();
  EXPECT_EQ(text(screen->picksLeftWindow()).substr(0, 1), "3");
  EXPECT_EQ(text(screen->winningsWindow()).find_first_not_of(' '), std::string::npos) << "nothing shown at first";
  // At 250 ms the count is still on its way; at 510 ms it has reached the stake of 90.
  sched.advance(250);
  const std::string stake = MoneyFormatting::format(Money(STAKE));
  EXPECT_NE(text(screen->winningsWindow()), stake);
  sched.advance(260);
  EXPECT_EQ(text(screen->winningsWindow()), stake);
  EXPECT_EQ(playsOf(ZuvSounds::MUSIC), 1) << "the music loops from the start";
}

TEST_F(ZuvLayoutTest, AMissingBackgroundIsFatal) {
  assets->pictures.erase("Background");
  try {
    // The constructor throws before the fixture's screen is set, so the fixture's destructor has
    // nothing to dispose.
    build();
    FAIL() << "built without a background";
  } catch (const FatalError& e) {
    EXPECT_NE(std::string(e.what()).find("Asked about unknown asset SubAdvancedPick2:Background"), std::string::npos);
  }
}

TEST_F(ZuvLayoutTest, EveryOtherAssetIsOptional) {
  for (const char* optional : {"RevealBtn", "WinningsWindow", "PicksLeft", "PickCaptionGraphic", "FinalWinWindow",
                               "Foreground9", "BackDrops6"})
    assets->pictures.erase(optional);
  assets->sounds.clear();
  // Items 0, 1 and 2 hold 7, 0 and 3, hence 10 times the stake below; the 2 under item 3 is not
  // picked.
  buildAndStart({7, 0, 3, 2});
  EXPECT_EQ(screen->revealButton(), nullptr);
  EXPECT_NE(screen->foregrounds().chain(9), nullptr) << "a chain is made even without its picture";
  EXPECT_EQ(screen->foregrounds().tween(9), nullptr);
  for (int n : {0, 1, 2}) {
    touch(n);
    settlePick(n);
  }
  sched.advance(SubAdvancedPick2::END_WINDOW_DELAY + SubAdvancedPick2::HAND_BACK_DELAY);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].win, 10 * STAKE);
}

// Touches at the start and 10 ms before the delay is over are dropped rather than kept for later:
// the count of 1 at the end comes from the last touch alone.
TEST_F(ZuvLayoutTest, NothingTakesClicksBeforePlayBegins) {
  build();
  stage->addChild(screen);
  touch(0);
  sched.advance(SubAdvancedPick2::START_DELAY - 10);
  touch(1);
  EXPECT_EQ(maths->clicked(), 0);
  EXPECT_FALSE(screen->playButtonsEnabled());
  sched.advance(10);
  EXPECT_TRUE(screen->playButtonsEnabled());
  touch(1);
  EXPECT_EQ(maths->clicked(), 1);
}

}  // namespace
}  // namespace vt::test
