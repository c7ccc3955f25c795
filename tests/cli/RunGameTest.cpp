#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "cli/CommandLine.h"
#include "cli/GameStart.h"
#include "cli/Run.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/store/SqliteStore.h"
#include "shell/FatalErrorPanel.h"
#include "shell/VantrelloMain.h"

namespace vt {
namespace {

TEST(RunGame, HeadlessRunWritesItsScreenshotsAndEndsOnTime) {
  const auto dir = std::filesystem::temp_directory_path() / ("vt-run-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto shot = dir / "stage.png";
  std::filesystem::remove(shot);
  const auto parsed = parseCommandLine({"--headless", "--run-ms", "2000", "--screenshot", shot.string() + "@1500",
                                        "--click", "480,288@100", "--key", "S@200", "--seed", "3",
                                        "--data-dir", (dir / "data").string()});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(runGame(parsed.options), 0);
  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 960);
  EXPECT_EQ(cairo_image_surface_get_height(png), 576);
  cairo_surface_destroy(png);
}

TEST(RunGame, AFailedScriptStepFailsTheRun) {
  const auto dir = std::filesystem::temp_directory_path() / ("vt-run-fail-" + std::to_string(::getpid()));
  const auto parsed = parseCommandLine({"--headless", "--key", "NotAKey@10", "--data-dir", dir.string()});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(runGame(parsed.options), 1);
}

TEST(RunGame, AKeyAtTheEndOfTimeDoesNotOverflowTheRun) {
  const auto dir = std::filesystem::temp_directory_path() / ("vt-run-late-" + std::to_string(::getpid()));
  const auto parsed = parseCommandLine({"--headless", "--run-ms", "1000", "--key", "Escape@9223372036854775807",
                                        "--data-dir", dir.string()});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(runGame(parsed.options), 0);
  std::filesystem::remove_all(dir);
}

// The first object of type T in the display tree below `object`, depth first.
template <class T>
T* findIn(const DisplayObject& object) {
  for (const auto& child : object.displayedChildren()) {
    if (auto* found = dynamic_cast<T*>(child.get())) return found;
    if (auto* below = findIn<T>(*child)) return below;
  }
  return nullptr;
}

// A click the window would hand over, landing on a listener that fails with an exception the game
// never reports itself: the game shows its error screen with the message and keeps its store.
TEST(RunGame, AnExceptionFromAClickShowsTheErrorScreenAndKeepsTheStore) {
  const auto dir = std::filesystem::temp_directory_path() / ("vt-run-throw-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  CommandLine options;
  options.headless = true;
  options.dataDir = dir.string();
  {
    HeadlessHost host;
    startGame(host, options);
    HeadlessHost::Script script;
    script.runMs = 9000;
    EXPECT_EQ(host.run(script), 0);
    auto* main = findIn<VantrelloMain>(host.stage());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->gameStarted());
    host.stage().addEventListener(MouseEvent::MOUSE_DOWN, [](Event&) { throw std::out_of_range("vector::at"); });
    host.pointer(PointerAction::Down, 480, 288);
    EXPECT_TRUE(main->fatalErrorShown());
    ASSERT_NE(main->errorPanel(), nullptr);
    EXPECT_EQ(main->errorPanel()->message(), "vector::at");
    host.pointer(PointerAction::Up, 480, 288);  // the host still takes input
  }
  SqliteStore store(dir);
  EXPECT_EQ(store.get("balance"), 20000);
  EXPECT_TRUE(store.get("firstStartUpTime"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vt
