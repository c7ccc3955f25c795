// The game's window on an X display (run under Xvfb by the test vantrello_window_close_xvfb, with
// SDL's x11 driver), taken away from outside as a desktop can: the run ends as a closed window's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProcessRun.h"
#include "platform/store/SqliteStore.h"

namespace vt {
namespace {

using std::chrono::seconds;

bool onAnXDisplay() {
  const char* display = std::getenv("DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return display && *display && driver && std::string(driver) == "x11" && std::system("command -v xdotool >/dev/null") == 0;
}

// `xdotool windowclose` destroys the window under SDL's feet. Xlib's own handler of the X error
// that follows would end the process with status 1 and no goodbye; the game ends the run as a
// closed window does instead: its exit event, the session ended, the store whole, status 0.
TEST(WindowUnderX, ClosedFromOutsideEndsTheRunCleanly) {
  if (!onAnXDisplay())
    GTEST_SKIP() << "[ skip ] WindowUnderX: needs an X display, SDL_VIDEODRIVER=x11 and xdotool "
                    "(vantrello_window_close_xvfb runs it under Xvfb)";
  SessionFolder folder;
  const fs::path events = folder.path() / "analytics-events.jsonl";
  GameProcess game({"--run-ms", "600000", "--seed", "1", "--data-dir", folder.path().string()},
                   folder.path() / "out.txt", folder.path() / "err.txt");
  ASSERT_TRUE(game.waitFor([&] { return readAll(events).find("\"Game Loaded\"") != std::string::npos; }, seconds(120)))
      << readAll(folder.path() / "err.txt");
  ASSERT_EQ(std::system("xdotool search --sync --name '^Vantrello$' windowclose"), 0);
  EXPECT_EQ(game.exitWithin(seconds(60)), 0) << readAll(folder.path() / "err.txt");
  expectCleanEnd(readAll(folder.path() / "err.txt"));
  EXPECT_EQ(readAll(folder.path() / "err.txt"), "") << "nothing for the player: the window was closed";
  EXPECT_NE(readAll(folder.path() / "out.txt").find("The window is lost (X error: "), std::string::npos);
  EXPECT_EQ(linesWith(events, "\"Game Exit\"").size(), 1u) << readAll(events);
  EXPECT_EQ(linesWith(events, "\"sessionEnd\"").size(), 1u) << readAll(events);
  EXPECT_FALSE(fs::exists(folder.path() / "Brevanoxscores.sqlite-journal"));
  EXPECT_EQ(SqliteStore(folder.path()).get("balance"), 20000);
}

}  // namespace
}  // namespace vt
