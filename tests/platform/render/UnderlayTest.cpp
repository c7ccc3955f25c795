// Repaints that start from kept pixels at the first change give the pixels of whole repaints.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/BandPainter.h"
#include "platform/render/Repainter.h"
#include "platform/render/Underlay.h"

namespace vt {
namespace {

std::shared_ptr<Shape> panel(double x, double y, double w, double h, std::uint32_t from, std::uint32_t to) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginGradientFill(GradientType::Linear, {from, to}, {1, 0.7}, {0, 255}, Graphics::gradientBox(w, h, 0.6));
  s->graphics().drawRoundRect(0, 0, w, h, 18);
  s->setX(x);
  s->setY(y);
  return s;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const std::size_t bytes = std::size_t(cairo_image_surface_get_stride(a)) * cairo_image_surface_get_height(a);
  return std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), bytes) == 0;
}

struct Step {
  std::string what;
  std::function<void()> change;
  bool kept;  // pixels are kept under a point after this frame
};

TEST(Underlay, RepaintsOverKeptPixelsAreWholeRepaintsToThePixel) {
  Stage stage;
  auto sky = panel(0, 0, 960, 576, 0x102040, 0x406080), hills = panel(30, 300, 900, 250, 0x204010, 0x60A040);
  auto mover = panel(100, 100, 120, 80, 0xFFAA00, 0xFF2200), front = panel(600, 60, 200, 120, 0xEEEEEE, 0x8888FF);
  auto cloud = panel(400, 110, 150, 60, 0xFFFFFF, 0xA0A0C0);  // under the mover's rows, beside it
  // The holder has a see-through drawing of its own under the mover: drawn once in a resumed band.
  auto holder = std::make_shared<Container>();
  holder->graphics().beginFill(0x000000, 0.3);
  holder->graphics().drawRect(60, 80, 420, 220);
  holder->addChild(mover);
  for (const DisplayObjectPtr& o : std::vector<DisplayObjectPtr>{sky, hills, cloud, holder, front}) stage.addChild(o);
  auto nudge = [&] { mover->setX(mover->x() + 7.25), mover->setY(mover->y() + 3); };

  // Pixels are kept under the first change once it has stayed at one object for two frames, and
  // for as long as nothing drawn before that object changes.
  const std::vector<Step> steps = {
      {"first frame", [] {}, false},
      {"the mover starts", nudge, false},
      {"it goes on: kept under it", nudge, true},
      {"and on", nudge, true},
      {"something under it changes too", [&] { nudge(), sky->setAlpha(0.85); }, false},
      {"only the mover again", nudge, false},
      {"settled again", nudge, true},
      {"something in front changes", [&] { nudge(), front->setX(610); }, true},
      {"a panel under it goes", [&] { nudge(), stage.removeChild(cloud); }, false},
      {"the mover alone", nudge, false},
      {"kept again", nudge, true},
      {"the front panel moves", [&] { front->setX(620); }, true},
      {"and again: the point moves to it", [&] { front->setX(630); }, true},
      {"it moves down over rows kept under the mover", [&] { front->setY(150); }, true},
      {"the mover goes on", nudge, false},
      {"settled at the mover again", nudge, true},
      {"its holder turns see-through: before it", [&] { nudge(), holder->setAlpha(0.6); }, false},
      {"a glow on the holder: kept under the holder", [&] { nudge(), holder->setFilters({GlowFilter{.blurX = 8, .blurY = 8}}); }, true},
      {"the mover goes from the holder", [&] { holder->removeChild(mover); }, true},
      {"it comes back on top of the stage", [&] { stage.addChild(mover), nudge(); }, false},
      {"moving on top", nudge, false},
      {"still moving", nudge, true},
      {"to the bottom band: the top bands pass it by", [&] { mover->setY(500); }, true},
      {"a still frame", [] {}, true},
  };
  Repainter repainter;
  cairo_surface_t* shown = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 576);
  cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 576);
  for (const Step& step : steps) {
    step.change();
    repainter.repaint(stage, shown, Matrix{});
    stage.render(whole);
    EXPECT_TRUE(samePixels(shown, whole)) << step.what;
    EXPECT_EQ(repainter.keptPoint() != 0, step.kept) << step.what;
  }
  cairo_surface_destroy(shown);
  cairo_surface_destroy(whole);
}

// Kept pixels are used only if the drawing comes to their point straight onto the surface. Here the
// point's holder turned into a see-through group since they were kept, so the drawing meets the point
// only inside the group's layer: each band is drawn whole and holds nothing at the point after.
TEST(Underlay, ABandWhoseDrawingCannotComeToItsPointIsDrawnWhole) {
  Stage stage;
  auto group = std::make_shared<Container>();
  auto point = panel(100, 20, 300, 200, 0xFFAA00, 0xFF2200);
  group->addChild(panel(250, 120, 300, 200, 0x2040FF, 0x20FFFF));
  group->addChild(point);
  stage.addChild(panel(0, 0, 960, 576, 0x102040, 0x406080));
  stage.addChild(group);
  cairo_surface_t* shown = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 576);
  cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 576);
  Underlay underlay;
  underlay.fit(960, 576, BandPainter::BAND_HEIGHT);
  auto paint = [&](const DisplayObject* resumeFrom) {
    underlay.plan(resumeFrom, point.get());
    BandPainter::paint(shown, stage, stage.color(), Matrix{}, BandPainter::allBands(960, 576), 0, 0, &underlay);
    underlay.finish();
  };
  paint(nullptr);
  ASSERT_EQ(underlay.pointId(), point->id());
  group->setAlpha(0.5);
  paint(point.get());
  stage.render(whole);
  EXPECT_TRUE(samePixels(shown, whole));
  underlay.plan(point.get(), point.get());
  for (int top = 0; top < 576; top += BandPainter::BAND_HEIGHT) EXPECT_EQ(underlay.resumeAt(top), nullptr) << top;
  cairo_surface_destroy(shown);
  cairo_surface_destroy(whole);
}

}  // namespace
}  // namespace vt
