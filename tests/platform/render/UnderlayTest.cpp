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
#include "platform/render/Repainter.h"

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

struct Step {
  std::string what;
  std::function<void()> change;
  bool kept;  // pixels are kept under a point after this frame
};

TEST(Underlay, RepaintsOverKeptPixelsAreWholeRepaintsToThePixel) {
  Stage stage;
  auto sky = panel(0, 0, 960, 576, 0x102040, 0x406080), hills = panel(30, 300, 900, 250, 0x204010, 0x60A040);
  auto mover = panel(100, 100, 120, 80, 0xFFAA00, 0xFF2200), front = panel(600, 60, 200, 120, 0xEEEEEE, 0x8888FF);
  auto holder = std::make_shared<Container>();
  holder->addChild(mover);
  for (const DisplayObjectPtr& o : std::vector<DisplayObjectPtr>{sky, hills, holder, front}) stage.addChild(o);
  auto nudge = [&] { mover->setX(mover->x() + 7.25), mover->setY(mover->y() + 3); };

  // Pixels are kept under the first change once it has stayed at one object for two frames, and
  // for as long as nothing drawn before that object changes.
  const std::vector<Step> steps = {
      {"first frame", [] {}, false},
      {"the mover starts", nudge, false},
      {"it goes on: kept under it", nudge, true},
      {"and on", nudge, true},
      {"something under it changes too", [&] { nudge(), hills->setAlpha(0.8); }, false},
      {"only the mover again", nudge, false},
      {"settled again", nudge, true},
      {"something in front changes", [&] { nudge(), front->setX(610); }, true},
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
  const std::size_t bytes = std::size_t(cairo_image_surface_get_stride(shown)) * 576;
  for (const Step& step : steps) {
    step.change();
    repainter.repaint(stage, shown, Matrix{});
    stage.render(whole);
    cairo_surface_flush(shown);
    cairo_surface_flush(whole);
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(shown), cairo_image_surface_get_data(whole), bytes), 0)
        << step.what;
    EXPECT_EQ(repainter.keptPoint() != 0, step.kept) << step.what;
  }
  cairo_surface_destroy(shown);
  cairo_surface_destroy(whole);
}

}  // namespace
}  // namespace vt
