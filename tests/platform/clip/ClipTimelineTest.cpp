/*
 * Checks the frame arithmetic of ClipTimeline alone, with no pictures, loader or clock. A test
 * sets the timeline going, passes the game's rate to advance() once per game frame and reads where
 * it stands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/clip/ClipTimeline.h"

namespace vt {
namespace {

// The frames shown after each of `gameFrames` game frames.
std::vector<int> framesShown(ClipTimeline& timeline, double gameRate, int gameFrames) {
  // The frame is read after the step, so the one the timeline starts on is not in the list.
  std::vector<int> shown;
  for (int i = 0; i < gameFrames; ++i) {
    timeline.advance(gameRate);
    shown.push_back(timeline.currentFrame());
  }
  return shown;
}

TEST(ClipTimeline, StepsAtItsOwnRateAgainstTheGameRate) {
  struct Case {
    int total;
    double clipRate, gameRate;
    std::vector<int> shown;
  };
  // Fractions of a step carry over. At 24 on 30 a game frame adds 0.8: sums of 0.8, 1.6, 2.4, 3.2
  // and 4.0 show 1, 2, 3, 4, 5, and 4.8 still shows 5. At 0.25 the 96 steps wrap in five frames to
  // a net step of one.
  const Case cases[] = {
      {4, 30, 30, {2, 3, 4, 1, 2, 3}},     // one step per frame, looping
      {4, 15, 30, {1, 2, 2, 3, 3, 4}},     // every second frame
      {10, 24, 30, {1, 2, 3, 4, 5, 5, 6, 7, 8, 9}},  // four steps in five frames
      {4, 60, 30, {3, 1, 3, 1}},           // two steps per frame
      {5, 24, 0.25, {2, 3}},               // a slowed game: 96 steps per frame
      {1, 30, 30, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " frames at " << c.clipRate << " on " << c.gameRate);
    ClipTimeline timeline(c.total, c.clipRate);
    timeline.play();
    EXPECT_EQ(framesShown(timeline, c.gameRate, static_cast<int>(c.shown.size())), c.shown);
  }
}

TEST(ClipTimeline, GotoIsClampedAndStopHoldsTheFrame) {
  ClipTimeline timeline(5, 30);
  const std::pair<int, int> gotos[] = {{3, 3}, {0, 1}, {-7, 1}, {5, 5}, {6, 5}, {1000, 5}};
  for (auto [asked, shown] : gotos) {
    timeline.gotoAndStop(asked);
    EXPECT_EQ(timeline.currentFrame(), shown) << asked;
    EXPECT_FALSE(timeline.isPlaying());
    EXPECT_EQ(framesShown(timeline, 30, 2), (std::vector<int>{shown, shown}));
  }
  // Clamped to 5, then playing wraps to 1.
  timeline.gotoAndPlay(9);
  EXPECT_EQ(timeline.currentFrame(), 5);
  EXPECT_EQ(framesShown(timeline, 30, 2), (std::vector<int>{1, 2}));
  timeline.stop();
  EXPECT_EQ(framesShown(timeline, 30, 2), (std::vector<int>{2, 2}));
  timeline.play();
  EXPECT_EQ(framesShown(timeline, 30, 1), (std::vector<int>{3}));
}

TEST(ClipTimeline, ReportsEachFrameEnteredWhilePlayingOnly) {
  ClipTimeline timeline(3, 30);
  std::vector<int> entered;
  // The gotoAndStop below reports nothing, gotoAndPlay reports 2, and playing reports 3, 1, 2. The
  // size check lets the first 2 pass and stops at the second, the fourth entry; the advances left
  // over must then report nothing.
  timeline.onEnterFrame = [&](int frame) {
    entered.push_back(frame);
    if (frame == 2 && entered.size() > 3) timeline.stop();  // a listener may stop the clip
  };
  timeline.gotoAndStop(3);
  timeline.gotoAndPlay(2);
  framesShown(timeline, 30, 5);
  timeline.advance(30);
  EXPECT_EQ(entered, (std::vector<int>{2, 3, 1, 2}));
  EXPECT_EQ(timeline.currentFrame(), 2);
}

}  // namespace
}  // namespace vt
