/*
 * Checks which cell of a sprite sheet an animation shows on each frame and when it raises its loop
 * event. run() plays a two-row sheet under a virtual clock and records the cell read back from the
 * strip's scroll rectangle after every frame. The last test sets up a sheet too narrow for one
 * cell by itself.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "widgets/Animation.h"

namespace vt {
namespace {

constexpr double CELL = 121;

struct Shown {
  std::vector<std::pair<int, int>> cells;  // grid cell shown after each frame
  std::vector<int> loopsAfterFrame;        // frames after which the loop event had been raised
};

Shown run(int cellsWide, int numFrames, int delay, int frames) {
  VirtualScheduler sched;
  auto sheet = std::make_shared<BitmapData>(static_cast<int>(cellsWide * CELL), static_cast<int>(2 * CELL));
  Animation animation(sheet, Rectangle{0, 0, CELL, CELL}, delay, numFrames);
  Shown shown;
  // Declared outside the loop because the listener reads it by reference to note the frame in
  // which it was called.
  int frame = 0;
  animation.addEventListener(Animation::ANIMATION_LOOPING, [&](Event&) { shown.loopsAfterFrame.push_back(frame); });
  animation.play();
  animation.play();  // a second play adds no second step
  const auto& strip = animation.getChildAt(0);
  for (frame = 1; frame <= frames; ++frame) {
    // This is 34 ms, just over a thirtieth of a second; 14 advances make 476 ms against 467 for 14
    // frames, so none covers two.
    sched.advance(1000 / 30 + 1);
    const Rectangle view = *strip->scrollRect();
    EXPECT_EQ(view.width, CELL);
    shown.cells.emplace_back(static_cast<int>(view.x / CELL), static_cast<int>(view.y / CELL));
  }
  return shown;
}

TEST(AnimationTest, CellsRunRowByRowAndLoop) {
  // With a delay of 2 the cell changes on every second frame, so 6 cells take 12 frames; the
  // second row is left after two cells.
  const Shown s = run(4, 6, 2, 14);
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}, {3, 0},
                                                     {0, 1}, {0, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {1, 0}};
  EXPECT_EQ(s.cells, expected);
  EXPECT_EQ(s.loopsAfterFrame, std::vector<int>{12});
}

TEST(AnimationTest, SingleCellLoopsEveryAdvanceAndShortDelaysAdvanceEveryFrame) {
  const Shown single = run(4, 1, 1, 3);
  EXPECT_EQ(single.loopsAfterFrame, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(single.cells, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {0, 0}}));
  // 0 and -3 give the same cells as 1, one step per frame.
  for (int delay : {0, 1, -3}) {
    EXPECT_EQ(run(4, 6, delay, 3).cells, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}})) << delay;
  }
}

TEST(AnimationTest, ASheetNarrowerThanOneCellStaysOnItsTopLeftCell) {
  LogCapture logs;
  VirtualScheduler sched;
  Animation animation(std::make_shared<BitmapData>(60, 121), Rectangle{0, 0, CELL, CELL}, 1, 4);
  animation.play();
  sched.advance(500);
  EXPECT_EQ(*animation.getChildAt(0)->scrollRect(), (Rectangle{0, 0, CELL, CELL}));
  EXPECT_FALSE(logs.lines().empty());
}

}  // namespace
}  // namespace vt
