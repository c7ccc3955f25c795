#include <gtest/gtest.h>

#include "platform/host/Letterbox.h"

namespace vt {
namespace {

TEST(Letterbox, FitsTheStageTopAlignedAndMapsItsCornersBack) {
  struct Case {
    double windowW, windowH;
    double scale, offsetX, offsetY;
  };
  const Case cases[] = {
      {960, 576, 1.0, 0, 0},
      {1920, 1080, 1.875, 60, 0},      // bars left and right
      {800, 800, 800.0 / 960, 0, 0},   // a bar below only: the stage keeps to the top
      {500, 1000, 500.0 / 960, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH);
    const auto box = Letterbox::fit(960, 576, c.windowW, c.windowH);
    EXPECT_DOUBLE_EQ(box.scaleX, c.scale);
    EXPECT_DOUBLE_EQ(box.scaleY, c.scale);
    EXPECT_NEAR(box.offsetX, c.offsetX, 1e-9);
    EXPECT_NEAR(box.offsetY, c.offsetY, 1e-9);
    EXPECT_DOUBLE_EQ(box.width, 960 * c.scale);
    EXPECT_DOUBLE_EQ(box.height, 576 * c.scale);

    // The stage's corners, just inside its edges, map back to the stage's corners.
    const double inset = 1e-6;
    const std::pair<double, double> corners[] = {{0, 0}, {960, 0}, {0, 576}, {960, 576}};
    for (auto [sx, sy] : corners) {
      const double wx = c.offsetX + sx * c.scale + (sx > 0 ? -inset : 0);
      const double wy = c.offsetY + sy * c.scale + (sy > 0 ? -inset : 0);
      const auto stage = box.toStage(wx, wy);
      ASSERT_TRUE(stage) << sx << "," << sy;
      EXPECT_NEAR(stage->first, sx, 1e-4);
      EXPECT_NEAR(stage->second, sy, 1e-4);
    }
    // Just outside each edge is a bar: nothing is hit there.
    EXPECT_FALSE(box.toStage(c.offsetX - 0.5, 10));
    EXPECT_FALSE(box.toStage(c.offsetX + box.width + 0.5, 10));
    EXPECT_FALSE(box.toStage(c.offsetX + 10, box.height + 0.5));
    EXPECT_FALSE(box.toStage(c.offsetX + 10, -0.5));
  }
}

TEST(Letterbox, PlacesTheStageByScaleModeAndAlign) {
  struct Case {
    StageScaleMode mode;
    StageAlign align;
    double windowW, windowH;
    Letterbox expected;  // scaleX, scaleY, offsetX, offsetY, width, height, stageX, stageY
  };
  using M = StageScaleMode;
  using A = StageAlign;
  const Case cases[] = {
      {M::ShowAll, A::TopLeft, 1920, 1080, {1.875, 1.875, 0, 0, 1800, 1080, 0, 0}},
      {M::ShowAll, A::Right, 1920, 1080, {1.875, 1.875, 120, 0, 1800, 1080, 0, 0}},
      {M::ShowAll, A::BottomRight, 960, 776, {1, 1, 0, 200, 960, 576, 0, 0}},
      {M::ShowAll, A::Center, 960, 776, {1, 1, 0, 100, 960, 576, 0, 0}},
      {M::ExactFit, A::Center, 480, 1152, {0.5, 2, 0, 0, 480, 1152, 0, 0}},
      // No scale: the whole window is stage, and the align moves the design area's corner.
      {M::NoScale, A::TopLeft, 1200, 700, {1, 1, 0, 0, 1200, 700, 0, 0}},
      {M::NoScale, A::Center, 1200, 700, {1, 1, 0, 0, 1200, 700, -120, -62}},
      {M::NoScale, A::BottomRight, 800, 500, {1, 1, 0, 0, 800, 500, 160, 76}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << "/" << static_cast<int>(c.align) << " "
                                    << c.windowW << "x" << c.windowH);
    const auto box = Letterbox::place(c.mode, c.align, 960, 576, c.windowW, c.windowH);
    const auto& e = c.expected;
    EXPECT_DOUBLE_EQ(box.scaleX, e.scaleX);
    EXPECT_DOUBLE_EQ(box.scaleY, e.scaleY);
    EXPECT_NEAR(box.offsetX, e.offsetX, 1e-9);
    EXPECT_NEAR(box.offsetY, e.offsetY, 1e-9);
    EXPECT_DOUBLE_EQ(box.width, e.width);
    EXPECT_DOUBLE_EQ(box.height, e.height);
    EXPECT_NEAR(box.stageX, e.stageX, 1e-9);
    EXPECT_NEAR(box.stageY, e.stageY, 1e-9);
    // The shown part's corner maps to its stage point, and its size in stage pixels follows.
    const auto corner = box.toStage(e.offsetX, e.offsetY);
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->first, e.stageX, 1e-9);
    EXPECT_NEAR(corner->second, e.stageY, 1e-9);
    EXPECT_NEAR(box.shownWidth(), e.width / e.scaleX, 1e-9);
    EXPECT_NEAR(box.shownHeight(), e.height / e.scaleY, 1e-9);
  }
}

TEST(Letterbox, AnEmptyWindowHitsNothing) {
  const auto box = Letterbox::fit(960, 576, 0, 0);
  EXPECT_FALSE(box.toStage(0, 0));
}

}  // namespace
}  // namespace vt
