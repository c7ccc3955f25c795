/*
 * Checks how a pick item answers the pointer: a touch tested against the idle picture's pixels, a
 * mouse-over picture swapped in and out, and an idle effect held while the pointer is over the
 * item. Each test changes the fixture's basic setup before make() builds the item from it, then
 * activates or enables the item and sends it mouse events directly. The outcome is read from the
 * recorded events, the item's state and its child pictures.
 */
#include "SuperPickItemFixture.h"

namespace vt::test {
namespace {

// With click-through on, a touch must land on a solid pixel of the idle picture.
TEST_F(SuperPickItemTest, ClickThroughTestsTheIdlePixelUnderTheTouch) {
  struct Case {
    std::uint32_t pixel;
    int state;
    std::vector<std::string> events;
  };
  // The pixels differ only in the top byte, the alpha: 0 and 6 count as a miss, 7 already counts
  // as a hit.
  for (const Case& c : {Case{0x00FFFFFF, SuperPickItem::STATE_IS_HIT_TEST_FAIL, {SuperPickItem::ITEM_TEST_HIT_FAIL}},
                        Case{0x06FFFFFF, SuperPickItem::STATE_IS_HIT_TEST_FAIL, {SuperPickItem::ITEM_TEST_HIT_FAIL}},
                        Case{0x07FFFFFF, SuperPickItem::STATE_IS_IDLE, {SuperPickItem::ITEM_CLICKED}}}) {
    SCOPED_TRACE(c.pixel);
    seen.clear();
    SuperPickItemSetup setup = basic();
    setup.idle->setPixel32(10, 20, c.pixel);
    auto item = make(setup);
    item->setCanClickThrough(true);
    item->activate();
    touch(*item, 50, 80);  // the idle picture sits at (40, 60)
    EXPECT_EQ(item->State(), c.state);
    EXPECT_EQ(seenTypes(), c.events);
    // The click is kept after a miss as well as after a hit.
    ASSERT_TRUE(item->mouseClickedEvent());
    EXPECT_EQ(item->mouseClickedEvent()->stageX(), 50);
    touch(*item, 60, 100);  // a failed item ignores touches; a picked one has stopped listening
    EXPECT_EQ(seenTypes(), c.events);
  }
}

TEST_F(SuperPickItemTest, ThePointerOverTheItemSwapsInTheMouseOverPicture) {
  SuperPickItemSetup setup = basic();
  setup.mouseOver = pixels();
  setup.mouseSound = Sound::ofLength(MOUSE_SOUND);
  auto item = make(setup);
  item->activate();
  // Both pictures are children before the pointer arrives; only their visibility changes.
  Bitmap& idle = pictureAt(*item, 0);
  Bitmap& over = pictureAt(*item, 1);
  MouseEvent enter(MouseEvent::MOUSE_OVER, 50, 70);
  item->dispatchEvent(enter);
  EXPECT_TRUE(over.visible());
  EXPECT_FALSE(idle.visible());
  EXPECT_EQ(mixer.lengths(), std::vector<Millis>{MOUSE_SOUND});
  MouseEvent leave(MouseEvent::MOUSE_OUT, 500, 70);
  item->dispatchEvent(leave);
  EXPECT_FALSE(over.visible());
  EXPECT_TRUE(idle.visible());
  item->dispatchEvent(enter);  // entering is listened for again
  EXPECT_TRUE(over.visible());
}

// Without a mouse-over picture the idle effect only pauses while the pointer is over the item.
TEST_F(SuperPickItemTest, ThePointerPausesTheIdleEffect) {
  SuperPickItemSetup setup = basic();
  setup.idleTwParams = chain({stage({{"effect", "moveLinear "},
                                     {"startX", 40.0},
                                     {"startY", 60.0},
                                     {"endX", 340.0},
                                     {"endY", 60.0},
                                     {"duration", 3000.0}})});
  auto item = make(setup);
  item->enable();
  Bitmap& idle = pictureAt(*item, 0);
  sched.advance(500);
  MouseEvent enter(MouseEvent::MOUSE_OVER, 50, 70);
  item->dispatchEvent(enter);
  const double held = idle.x();
  EXPECT_GT(held, 40);
  EXPECT_EQ(item->Pos().x, held) << "the position follows the idle picture";
  sched.advance(1000);
  EXPECT_EQ(idle.x(), held);
  MouseEvent leave(MouseEvent::MOUSE_OUT, 500, 70);
  item->dispatchEvent(leave);
  // The effect covers 300 pixels in 3000 ms, so 500 ms add about 50; had the 1000 ms pause
  // counted, the picture would be about 150 further on, past the limit of 80.
  sched.advance(500);
  EXPECT_GT(idle.x(), held);
  EXPECT_LT(idle.x(), held + 80) << "the effect resumes where it paused";
}

}  // namespace
}  // namespace vt::test
