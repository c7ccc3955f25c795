#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "frames/FrameSessions.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/SurfaceDifference.h"

namespace vt {

// Test names and messages show a session by its name.
void PrintTo(const FrameSession& session, std::ostream* out) { *out << session.name; }

namespace {

class RepaintTest : public ::testing::TestWithParam<FrameSession> {};

// Every frame of the session is drawn as the hosts draw it (only what changed) and again whole on a
// surface of its own; the two must agree to the last pixel. The first frames that do not are kept
// as pictures beside the test's temporary folder.
TEST_P(RepaintTest, EveryFrameRepaintedInPartIsTheWholeRepaintToThePixel) {
  const FrameSession& session = GetParam();
  cairo_surface_t* whole = nullptr;
  int frames = 0, partial = 0, untouched = 0, failures = 0;
  std::string error;
  const bool played = playSession(session, [&](HeadlessHost& host, bool) {
    cairo_surface_t* shown = host.renderStage();
    const int width = cairo_image_surface_get_width(shown), height = cairo_image_surface_get_height(shown);
    if (!whole) whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const Letterbox box = host.layout();
    host.stage().render(whole, Matrix::translation(-box.stageX, -box.stageY));
    cairo_surface_flush(whole);
    ++frames;
    const Region& changed = host.changedRegion();
    if (changed.isEmpty()) ++untouched;
    else if (changed.area() < (long long)width * height) ++partial;
    const SurfaceDifference d = differenceOf(shown, whole);
    if (d.none() || ++failures > 3) return;
    const auto base = std::filesystem::temp_directory_path() / ("vt-repaint-" + session.name + "-" + std::to_string(frames));
    cairo_surface_write_to_png(shown, (base.string() + "-part.png").c_str());
    cairo_surface_write_to_png(whole, (base.string() + "-whole.png").c_str());
    std::string rects;
    for (const auto& r : changed.rects())
      rects += " (" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height) + ")";
    ADD_FAILURE() << "repainted:" << rects << "; " << session.name << ", frame " << frames << ": " << d.pixels << " pixels differ in (" << d.bounds.x << ","
                  << d.bounds.y << ")-(" << d.bounds.right() - 1 << "," << d.bounds.bottom() - 1 << "); pictures at " << base.string() << "-*.png";
  }, error);
  if (whole) cairo_surface_destroy(whole);
  ASSERT_TRUE(played) << error;
  EXPECT_EQ(failures, 0);
  EXPECT_GT(frames, 300);
  // The sessions have still moments and small changes both: both ways of drawing were compared.
  EXPECT_GT(untouched + partial, 0) << "no frame was drawn in part";
  RecordProperty("frames", frames);
}

INSTANTIATE_TEST_SUITE_P(Sessions, RepaintTest, ::testing::ValuesIn(frameSessions()),
                         [](const ::testing::TestParamInfo<FrameSession>& info) {
                           std::string name;
                           for (char c : info.param.name)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
}  // namespace vt
