// How the game binary ends, as a terminal or a script sees it: its exit status, what it says on
// the way, and what it leaves in its data folder. (A run that a signal stops: StopSignalTest.)
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ProcessRun.h"

namespace vt {
namespace {

// Every option and every scripted step is checked before anything starts: a refused line says why
// in one "vantrello:" line, exits 2, and makes no data folder (the game never began).
TEST(ProcessExitTest, ARefusedCommandLineStartsNothing) {
  const std::vector<std::vector<std::string>> refused = {
      {"--headless", "--run-ms", "8000", "--click", "905,525@9000"},
      {"--headless", "--screenshot", "x.png@500", "--run-ms", "100"},
      {"--run-ms", "100", "--key", "S@101"},
      {"--headless", "--run-ms", "100", "--click", "-5,5@10"},
      {"--headless", "--run-ms", "100", "--click", "5000,5000@10"},
      {"--headless", "--run-ms", "100", "--key", "FOO@10"},
      {"--headless", "--run-ms", "100", "--screenshot", "/nonexistent-folder/x.png@50"},
      {"--headless", "--run-ms", "100", "--media-dir", "/nonexistent-folder"},
      {"--headless"},
      {"--frobnicate"},
  };
  for (const auto& line : refused) {
    SessionFolder folder;
    std::vector<std::string> args = line;
    args.insert(args.end(), {"--data-dir", (folder.path() / "data").string()});
    SCOPED_TRACE(line.back());
    const Ended ended = runToEnd(folder, args);
    EXPECT_EQ(ended.status, 2);
    EXPECT_EQ(ended.err.rfind("vantrello: ", 0), 0u) << ended.err;
    EXPECT_EQ(ended.err.find('\n'), ended.err.size() - 1) << "one line:\n" << ended.err;
    EXPECT_EQ(ended.out, "");
    EXPECT_FALSE(fs::exists(folder.path() / "data")) << "nothing started";
  }
}

// The help goes to standard output; help that cannot be written there (a full disk) fails and
// says so, where a script would otherwise take a help it never got for a success.
TEST(ProcessExitTest, HelpIsWrittenOrTheRunFails) {
  SessionFolder folder;
  const Ended ended = runToEnd(folder, {"-h"});
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_EQ(ended.out.rfind("Usage: vantrello", 0), 0u) << ended.out;
  EXPECT_EQ(ended.err, "");
  for (const char* option : {"--help", "--version"}) {
    GameProcess full({option}, fs::path("/dev/full"), folder.path() / "err.txt");
    EXPECT_EQ(full.exitWithin(std::chrono::seconds(60)), 1) << option;
    EXPECT_EQ(readAll(folder.path() / "err.txt").rfind("vantrello: the ", 0), 0u) << readAll(folder.path() / "err.txt");
  }
}

// Without a display SDL would play in an invisible window: the game says so, naming the display it
// was given when there was one, and exits 3, unless the player asked for a driver by name.
TEST(ProcessExitTest, NoDisplayIsSaidAndRefusedUnlessADriverIsAskedFor) {
  const GameProcess::Environment noDisplay = {
      {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  // A display number with no X server behind it.
  int free = 4321;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(free))) ++free;
  GameProcess::Environment deadDisplay = noDisplay;
  deadDisplay["DISPLAY"] = ":" + std::to_string(free);
  const std::pair<GameProcess::Environment, std::string> cases[] = {
      {noDisplay, "(neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {deadDisplay, "(the display ':" + std::to_string(free) + "' named by DISPLAY cannot be opened)"},
  };
  for (const auto& [environment, reason] : cases) {
    SessionFolder folder;
    const Ended ended = runToEnd(folder, {"--run-ms", "3000", "--data-dir", (folder.path() / "data").string()}, environment);
    EXPECT_EQ(ended.status, 3) << ended.err;
    EXPECT_NE(ended.err.find("vantrello: no display available " + reason + "; run with --headless"), std::string::npos)
        << ended.err;
    EXPECT_FALSE(fs::exists(folder.path() / "data")) << "nothing started";
  }
  // SDL's other invisible driver: "offscreen" would load an OpenGL library of the system's.
  GameProcess::Environment asked = noDisplay;
  asked["SDL_VIDEODRIVER"] = "dummy";
  SessionFolder folder;
  const Ended ended = runToEnd(folder, {"--run-ms", "500", "--data-dir", (folder.path() / "data").string()}, asked);
  EXPECT_EQ(ended.status, 0) << ended.err;
  expectCleanEnd(ended.err);
}

// A copy of the game installed in `folder`: the binary (a hard link, or a copy) with what lies
// beside it, its built-in media linked file by file except `damaged`, which holds `bytes`.
fs::path installWithDamagedMedia(const fs::path& folder, const std::string& damaged, const std::string& bytes) {
  const fs::path built = fs::path(VANTRELLO_BINARY).parent_path();
  fs::create_directories(folder / "Media");
  for (const char* beside : {"Vantrello-translations-ENG.xml", "fonts"}) fs::create_symlink(built / beside, folder / beside);
  for (const auto& file : fs::directory_iterator(built / "Media"))
    if (file.path().filename() != damaged) fs::create_symlink(file.path(), folder / "Media" / file.path().filename());
  std::ofstream(folder / "Media" / damaged) << bytes;
  std::error_code error;
  fs::create_hard_link(VANTRELLO_BINARY, folder / "vantrello", error);
  if (error) fs::copy_file(VANTRELLO_BINARY, folder / "vantrello");
  return folder / "vantrello";
}

// A broken built-in clip ends in the fatal-error panel: the run goes on showing it to its end,
// then exits 1. The failure is in the trace, and said once on standard error, naming the file with
// its folder: that line is all standard error holds.
TEST(ProcessExitTest, ARunThatEndsOnTheErrorPanelFailsAndSaysWhy) {
  SessionFolder folder;
  const fs::path game = installWithDamagedMedia(folder.path() / "game", "MainSlots-Foreground14.clip", "{ not json");
  const fs::path panel = folder.path() / "panel.png";
  const Ended ended = runToEnd(folder, {"--headless", "--run-ms", "9000", "--screenshot", panel.string() + "@8500",
                                        "--data-dir", (folder.path() / "data").string()}, {}, game);
  EXPECT_EQ(ended.status, 1) << ended.err;
  const std::string failure =
      "Unable to Load the Assets" + (game.parent_path() / "Media" / "MainSlots-Foreground14.clip").string() + ": JSON";
  EXPECT_EQ(ended.err.rfind("vantrello: the game cannot go on: " + failure, 0), 0u) << ended.err;
  EXPECT_EQ(ended.err.find('\n'), ended.err.size() - 1) << "one line:\n" << ended.err;
  EXPECT_NE(ended.out.find("!!!!!!!!" + failure), std::string::npos) << ended.out;
  EXPECT_TRUE(fs::exists(panel)) << "the run went on to its end with the panel";
}

}  // namespace
}  // namespace vt
