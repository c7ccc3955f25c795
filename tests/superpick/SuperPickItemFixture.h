#pragma once
// Items with idle, win and lose pictures and sounds of their own lengths, on the fixture's root.
#include "PickItemFixture.h"

namespace vt::test {

constexpr Millis WIN_SOUND = 111, LOSE_SOUND = 222, SELECTED_SOUND = 333, MOUSE_SOUND = 444;

class SuperPickItemTest : public PickItemFixture {
 protected:
  // Idle, win and lose pictures at (40, 60), sounds for a win and a loss, no chains.
  SuperPickItemSetup basic() {
    SuperPickItemSetup s;
    s.x = 40;
    s.y = 60;
    s.idle = pixels();
    s.win = pixels(120, 150);
    s.lose = pixels(110, 130);
    s.winSound = Sound::ofLength(WIN_SOUND);
    s.loseSound = Sound::ofLength(LOSE_SOUND);
    return s;
  }
  SuperPickItemPtr make(const SuperPickItemSetup& setup) {
    auto item = std::make_shared<SuperPickItem>(setup);
    stageRoot->addChild(item);
    watch(item);
    return item;
  }
  static void touch(SuperPickItem& item, double x = 60, double y = 80) {
    MouseEvent click(MouseEvent::CLICK, x, y);
    item.dispatchEvent(click);
  }
  // The full pick the screens make: touch, value, selection, sequence.
  static void pick(SuperPickItem& item, std::int32_t value) {
    item.mouseClick();
    item.setWin(value);
    item.itemSelected();
    item.showSelected();
  }
  static Bitmap& pictureAt(SuperPickItem& item, int index) { return static_cast<Bitmap&>(*item.getChildAt(index)); }
};

}  // namespace vt::test
