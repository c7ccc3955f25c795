// How the game binary ends, as a terminal or a script sees it: its exit status, what it says on
// the way, and what it leaves in its data folder.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "GameProcess.h"
#include "platform/store/SqliteStore.h"

namespace vt {
namespace {

using std::chrono::seconds;

// Nothing the sanitizers or the C++ runtime print on their way out.
void expectCleanLog(const std::string& log) {
  for (const char* report : {"runtime error", "Sanitizer", "terminate called"})
    EXPECT_EQ(log.find(report), std::string::npos) << "no \"" << report << "\" in the log:\n" << log;
}

struct StopCase {
  const char* name;
  int signal;
  std::vector<std::string> arguments;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopSignalTest : public ::testing::TestWithParam<StopCase> {};

// Ctrl-C, SIGTERM or SIGHUP once the game is up: the game says goodbye as a closed window does (its
// exit event, the analytics session ended), keeps its store whole and exits with 128 plus the
// signal.
TEST_P(StopSignalTest, EndsTheRunCleanlyWithTheStoreKept) {
  const StopCase& c = GetParam();
  SessionFolder folder;
  std::vector<std::string> args = c.arguments;
  args.insert(args.end(), {"--seed", "1", "--data-dir", folder.path().string()});
  const fs::path events = folder.path() / "analytics-events.jsonl";
  GameProcess game(args, folder.path() / "out.txt", folder.path() / "run.log");
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.waitFor([&] { return readAll(events).find("\"Game Loaded\"") != std::string::npos; }, seconds(120)))
      << readAll(folder.path() / "run.log");
  game.signal(c.signal);
  const auto status = game.exitWithin(seconds(60));
  const std::string log = readAll(folder.path() / "run.log");
  ASSERT_TRUE(status) << "still running after the signal:\n" << log;
  EXPECT_EQ(*status, 128 + c.signal) << log;
  expectCleanLog(log);

  const std::string written = readAll(events);
  const auto exits = linesWith(events, "\"Game Exit\"");
  EXPECT_EQ(exits.size(), 1u) << written;
  const auto exitAt = written.find("\"Game Exit\"");
  EXPECT_NE(written.find("\"sessionEnd\"", exitAt == std::string::npos ? 0 : exitAt), std::string::npos)
      << "the session ends after the exit event:\n" << written;
  EXPECT_FALSE(fs::exists(folder.path() / "Brevanoxscores.sqlite-journal"));
  SqliteStore store(folder.path());
  EXPECT_EQ(store.get("balance"), 20000) << "the first start's balance, kept";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StopSignalTest,
    ::testing::Values(StopCase{"CtrlCOnTheRealClock", SIGINT, {"--headless", "--real-time"}},
                      // The terminal the game was started from is closed.
                      StopCase{"HangUpOnTheRealClock", SIGHUP, {"--headless", "--real-time"}},
                      // What `timeout 20 vantrello --headless --run-ms 4000000000` sends at its end.
                      StopCase{"TermOfALongRunOnTheVirtualClock", SIGTERM, {"--headless", "--run-ms", "4000000000"}},
                      // On the test run's video driver: SDL's dummy one, or a display's (Xvfb in CI).
                      StopCase{"TermOfAWindowRun", SIGTERM, {"--run-ms", "600000"}}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// A run of the binary to its end: its exit status, standard output and log.
struct Ended {
  int status = -1;
  std::string out, log;
};

Ended runToEnd(const SessionFolder& folder, const std::vector<std::string>& args, GameProcess::Environment env = {},
               const fs::path& binary = VANTRELLO_BINARY) {
  Ended ended;
  {
    GameProcess game(args, folder.path() / "out.txt", folder.path() / "run.log", std::move(env), binary);
    ended.status = game.exitWithin(seconds(120)).value_or(-1000);
  }
  ended.out = readAll(folder.path() / "out.txt");
  ended.log = readAll(folder.path() / "run.log");
  return ended;
}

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
    EXPECT_EQ(ended.log.rfind("vantrello: ", 0), 0u) << ended.log;
    EXPECT_EQ(ended.log.find('\n'), ended.log.size() - 1) << "one line:\n" << ended.log;
    EXPECT_EQ(ended.out, "");
    EXPECT_FALSE(fs::exists(folder.path() / "data")) << "nothing started";
  }
}

TEST(ProcessExitTest, ShortHelpIsHelp) {
  SessionFolder folder;
  const Ended ended = runToEnd(folder, {"-h"});
  EXPECT_EQ(ended.status, 0) << ended.log;
  EXPECT_EQ(ended.out.rfind("Usage: vantrello", 0), 0u) << ended.out;
}

// Without a display SDL would play in an invisible window: the game says so and exits 3, unless
// the player asked for a driver by name.
TEST(ProcessExitTest, NoDisplayIsSaidAndRefusedUnlessADriverIsAskedFor) {
  const GameProcess::Environment noDisplay = {
      {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  {
    SessionFolder folder;
    const Ended ended = runToEnd(folder, {"--run-ms", "3000", "--data-dir", (folder.path() / "data").string()}, noDisplay);
    EXPECT_EQ(ended.status, 3) << ended.log;
    EXPECT_NE(ended.log.find("vantrello: no display available"), std::string::npos) << ended.log;
    EXPECT_NE(ended.log.find("--headless"), std::string::npos) << ended.log;
    EXPECT_FALSE(fs::exists(folder.path() / "data")) << "nothing started";
  }
  // SDL's other invisible driver: "offscreen" would load an OpenGL library of the system's.
  GameProcess::Environment asked = noDisplay;
  asked["SDL_VIDEODRIVER"] = "dummy";
  SessionFolder folder;
  const Ended ended = runToEnd(folder, {"--run-ms", "500", "--data-dir", (folder.path() / "data").string()}, asked);
  EXPECT_EQ(ended.status, 0) << ended.log;
  expectCleanLog(ended.log);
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
// then exits 1; the message names the file with its folder.
TEST(ProcessExitTest, ARunThatEndsOnTheErrorPanelFails) {
  SessionFolder folder;
  const fs::path game = installWithDamagedMedia(folder.path() / "game", "MainSlots-Foreground14.clip", "{ not json");
  const fs::path panel = folder.path() / "panel.png";
  const Ended ended = runToEnd(folder, {"--headless", "--run-ms", "9000", "--screenshot", panel.string() + "@8500",
                                        "--data-dir", (folder.path() / "data").string()}, {}, game);
  EXPECT_EQ(ended.status, 1) << ended.log;
  EXPECT_NE(ended.log.find("Unable to Load the Assets" + (game.parent_path() / "Media" / "MainSlots-Foreground14.clip").string() +
                           ": JSON"),
            std::string::npos)
      << ended.log;
  EXPECT_TRUE(fs::exists(panel)) << "the run went on to its end with the panel";
  expectCleanLog(ended.log);
}

}  // namespace
}  // namespace vt
