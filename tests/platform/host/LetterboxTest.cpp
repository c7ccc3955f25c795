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
    EXPECT_DOUBLE_EQ(box.scale, c.scale);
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

TEST(Letterbox, AnEmptyWindowHitsNothing) {
  const auto box = Letterbox::fit(960, 576, 0, 0);
  EXPECT_FALSE(box.toStage(0, 0));
}

}  // namespace
}  // namespace vt
