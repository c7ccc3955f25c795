#include <gtest/gtest.h>

#include <cairo.h>

#include <limits>
#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Region.h"
#include "platform/render/Repainter.h"

namespace vt {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// A rectangle with a side that is not finite stands for "somewhere": it covers every pixel, so a
// repaint of it repaints everything rather than missing what it hides.
TEST(PixelRect, ASideThatIsNotFiniteCoversEveryPixel) {
  const PixelRect surface{0, 0, 960, 576};
  struct Case {
    const char* name;
    Rectangle rect;
    bool coversSurface;
  };
  for (const Case& c : {Case{"x not a number", {NaN, 0, 10, 10}, true}, Case{"width not a number", {0, 0, NaN, 10}, true},
                        Case{"height not a number", {0, 0, 10, NaN}, true},
                        Case{"from minus to plus infinity", {-INF, -INF, INF, INF}, true},
                        Case{"infinitely wide from the left edge", {0, 0, INF, 10}, true},
                        Case{"an ordinary rectangle", {1.5, 2.5, 3, 4}, false}}) {
    const PixelRect covered = PixelRect::covering(c.rect);
    EXPECT_EQ(covered.intersected(surface) == surface, c.coversSurface) << c.name;
    EXPECT_FALSE(covered.isEmpty()) << c.name;
  }
  EXPECT_EQ(PixelRect::covering({1.5, 2.5, 3, 4}), (PixelRect{1, 2, 4, 5}));
  EXPECT_EQ(PixelRect::covering({5, 5, 0, 10}), PixelRect{}) << "an empty rectangle covers nothing";
}

// A shape moved to a position that is not a number repaints the frame whole, and the walk stays
// well defined.
TEST(PixelRect, AnObjectPlacedNowhereRepaintsTheWholeFrame) {
  Stage stage;
  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(0, 0, 10, 10);
  stage.addChild(shape);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 96);
  Repainter repainter;
  repainter.repaint(stage, surface, {});
  EXPECT_TRUE(repainter.repaint(stage, surface, {}).isEmpty());
  shape->setX(NaN);
  EXPECT_EQ(repainter.repaint(stage, surface, {}).area(), 96 * 96);
  cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace vt
