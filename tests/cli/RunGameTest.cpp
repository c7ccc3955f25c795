/*
 * Runs the game from start to end through runGame, with options made by the real command line
 * parser, and judges it by its exit code, its files and its log. Data goes into a temporary folder
 * of the test's own, which keeps saved state out of other runs.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "../platform/store/TempFolder.h"
#include "cli/CommandLine.h"
#include "cli/Run.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

TEST(RunGame, HeadlessRunWritesItsScreenshotsAndEndsOnTime) {
  const test::TempFolder dir;
  const auto shot = dir / "stage.png";
  const auto parsed = parseCommandLine({"--headless", "--run-ms", "2000", "--screenshot", shot.string() + "@1500",
                                        "--click", "480,288@100", "--key", "S@200", "--seed", "3",
                                        "--data-dir", (dir / "data").string()});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(runGame(parsed.options), 0);
  // Cairo returns a surface object even when the file is absent or broken, so the status has to be
  // checked before the size means anything.
  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 960);
  EXPECT_EQ(cairo_image_surface_get_height(png), 576);
  cairo_surface_destroy(png);
}

// A screenshot the system refuses to write (here the disk is full) fails the run, and the player is
// told the file and the system's reason.
TEST(RunGame, AFailedScriptStepFailsTheRun) {
  const test::TempFolder dir;
  const auto parsed = parseCommandLine(
      {"--headless", "--run-ms", "100", "--screenshot", "/dev/full@10", "--data-dir", (dir / "data").string()});
  // The parser accepts this path because the folder /dev exists; the failure comes later, when the
  // picture is written at 10 ms.
  ASSERT_EQ(parsed.error, "");
  const LogCapture logs;
  EXPECT_EQ(runGame(parsed.options), 1);
  EXPECT_TRUE(logs.contains("vantrello: the screenshot \"/dev/full\" cannot be written: " + std::string(std::strerror(ENOSPC))));
}

}  // namespace
}  // namespace vt
