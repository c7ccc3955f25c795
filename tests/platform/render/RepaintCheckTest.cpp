/*
 * Checks the comparison of a repaint in part with a whole repaint. The tests build a scene, paint
 * a first frame, alter the picture's pixels without a notice to the repainter and paint again.
 * What then shows is judged three ways: by the log, by a pixel of the surface and by the region
 * the repaint gives back.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/render/Repainter.h"

namespace vt {
namespace {

// A stage showing a 10x10 blue picture on a 96x96 surface, repainted as the hosts repaint it.
struct Scene {
  Scene() {
    // The members are built before this body runs, so `pixels` is ready here although it is
    // declared further down.
    stage.addChild(std::make_shared<Bitmap>(pixels));
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 96);
  }
  ~Scene() { cairo_surface_destroy(surface); }
  // Paints the picture red behind the repainter's back: its pixels change, their version does not.
  void paintBehindItsBack() {
    cairo_t* cr = cairo_create(pixels->surface());
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  std::uint32_t shownAt(int x, int y) {
    // Cairo must finish pending drawing before its pixels are read directly. The stride counts
    // bytes, so the row offset is added before the cast to 32-bit pixels.
    cairo_surface_flush(surface);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                  y * cairo_image_surface_get_stride(surface))[x];
  }

  Stage stage;
  BitmapDataPtr pixels = std::make_shared<BitmapData>(10, 10, false, 0xFF0000FF);
  cairo_surface_t* surface;
  Repainter repainter;
  LogCapture log;
};

TEST(RepaintCheck, ARepaintInPartThatMissesAChangeIsLoggedAndShownWhole) {
  Scene scene;
  scene.repainter.checkAgainstWhole(true);
  scene.repainter.repaint(scene.stage, scene.surface, {});
  scene.paintBehindItsBack();
  const Region& painted = scene.repainter.repaint(scene.stage, scene.surface, {});
  ASSERT_EQ(scene.log.lines().size(), 1u);
  // The 100 pixels are the whole 10x10 picture.
  EXPECT_EQ(scene.log.lines()[0],
            "Repaint check: frame 2 repainted in part differs from a whole repaint in 100 pixels within 0,0 10x10 "
            "(repainted: nothing)");
  EXPECT_EQ(scene.shownAt(5, 5), 0xFFFF0000u) << "the whole frame's pixels are shown";
  EXPECT_EQ(painted.area(), 96 * 96) << "and reach the window whole";
  // Nothing changes between these two frames, so the count of log entries must stay at one.
  scene.repainter.repaint(scene.stage, scene.surface, {});
  scene.repainter.repaint(scene.stage, scene.surface, {});
  EXPECT_EQ(scene.log.lines().size(), 1u) << "frames that agree are not logged";
}

TEST(RepaintCheck, WithoutTheSettingTheMissStaysAndNothingIsLogged) {
  Scene scene;
  scene.repainter.repaint(scene.stage, scene.surface, {});
  scene.paintBehindItsBack();
  EXPECT_TRUE(scene.repainter.repaint(scene.stage, scene.surface, {}).isEmpty());
  EXPECT_EQ(scene.shownAt(5, 5), 0xFF0000FFu);
  EXPECT_TRUE(scene.log.lines().empty());
}

TEST(RepaintCheck, TheSettingIsReadFromTheEnvironment) {
  ::setenv("VANTRELLO_CHECK_REPAINTS", "on", 1);
  // The variable is removed again before the first repaint, so the setting has to be picked up
  // while the scene is built.
  Scene scene;
  ::unsetenv("VANTRELLO_CHECK_REPAINTS");
  scene.repainter.repaint(scene.stage, scene.surface, {});
  scene.paintBehindItsBack();
  scene.repainter.repaint(scene.stage, scene.surface, {});
  EXPECT_EQ(scene.log.lines().size(), 1u);
}

}  // namespace
}  // namespace vt
