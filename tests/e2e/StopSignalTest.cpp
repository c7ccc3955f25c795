// A run stopped by a signal, as a terminal or a script sees it: the game ends cleanly (its goodbye
// said, its store whole), then ends by the signal itself, so that the shell that started it knows
// it was stopped.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "platform/store/SqliteStore.h"

namespace vt {
namespace {

using std::chrono::seconds;

bool gameLoaded(const fs::path& folder) {
  return readAll(folder / "analytics-events.jsonl").find("\"Game Loaded\"") != std::string::npos;
}

// The goodbye of a run that ended cleanly: one exit event, the session ended after it, the store
// whole with the first start's balance.
void expectCleanGoodbye(const fs::path& folder) {
  const fs::path events = folder / "analytics-events.jsonl";
  const std::string written = readAll(events);
  EXPECT_EQ(linesWith(events, "\"Game Exit\"").size(), 1u) << written;
  const auto exitAt = written.find("\"Game Exit\"");
  EXPECT_NE(written.find("\"sessionEnd\"", exitAt == std::string::npos ? 0 : exitAt), std::string::npos)
      << "the session ends after the exit event:\n" << written;
  EXPECT_FALSE(fs::exists(folder / "Brevanoxscores.sqlite-journal"));
  SqliteStore store(folder);
  EXPECT_EQ(store.get("balance"), 20000) << "the first start's balance, kept";
}

struct StopCase {
  const char* name;
  int signal;
  std::vector<std::string> arguments;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopSignalTest : public ::testing::TestWithParam<StopCase> {};

// Ctrl-C, SIGTERM or SIGHUP once the game is up: the game says goodbye as a closed window does (its
// exit event, the analytics session ended), keeps its store whole, and then the signal ends the
// process (a shell reports 128 plus the signal's number).
TEST_P(StopSignalTest, EndsTheRunCleanlyThenByTheSignal) {
  const StopCase& c = GetParam();
  SessionFolder folder;
  std::vector<std::string> args = c.arguments;
  args.insert(args.end(), {"--seed", "1", "--data-dir", folder.path().string()});
  GameProcess game(args, folder.path() / "out.txt", folder.path() / "err.txt");
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.waitFor([&] { return gameLoaded(folder.path()); }, seconds(120)))
      << readAll(folder.path() / "out.txt") << readAll(folder.path() / "err.txt");
  game.signal(c.signal);
  const auto status = game.exitWithin(seconds(60));
  const std::string err = readAll(folder.path() / "err.txt");
  ASSERT_TRUE(status) << "still running after the signal:\n" << err;
  EXPECT_EQ(*status, -c.signal) << err << readAll(folder.path() / "out.txt");
  expectCleanEnd(err);
  expectCleanGoodbye(folder.path());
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

// Ctrl-C at a terminal signals the shell and the game in front alike. A shell loop around the game
// stops when the game was stopped by the signal; had the game exited with 130 instead, the loop
// would go on to the next run.
TEST(StopSignal, CtrlCStopsTheShellLoopAroundTheGame) {
  SessionFolder folder;
  const std::string loop = "for i in 1 2 3; do \"$0\" --headless --real-time --data-dir \"$1/run$i\"; done";
  GameProcess shell({"-c", loop, VANTRELLO_BINARY, folder.path().string()}, folder.path() / "out.txt",
                    folder.path() / "err.txt", {}, "/bin/bash", true);
  ASSERT_TRUE(shell.started());
  ASSERT_TRUE(shell.waitFor([&] { return gameLoaded(folder.path() / "run1"); }, seconds(120)))
      << readAll(folder.path() / "err.txt");
  shell.signalGroup(SIGINT);
  const auto status = shell.exitWithin(seconds(60));
  ASSERT_TRUE(status) << "the loop still runs";
  EXPECT_EQ(*status, -SIGINT) << "the shell stopped by Ctrl-C";
  EXPECT_FALSE(fs::exists(folder.path() / "run2")) << "no second run started";
  expectCleanGoodbye(folder.path() / "run1");
  expectCleanEnd(readAll(folder.path() / "err.txt"));
}

// A signal ignored when the game starts stays ignored: `nohup` keeps the game when the terminal
// closes. SIGTERM just after the hang-up still ends it cleanly; had the game caught the hang-up,
// SIGTERM would be a second signal during its way out, which ends the process at once.
TEST(StopSignal, ASignalIgnoredAtTheStartStaysIgnored) {
  SessionFolder folder;
  GameProcess shell({"-c", "trap '' HUP; exec \"$0\" --headless --real-time --data-dir \"$1\"", VANTRELLO_BINARY,
                     folder.path().string()},
                    folder.path() / "out.txt", folder.path() / "err.txt", {}, "/bin/bash");
  ASSERT_TRUE(shell.waitFor([&] { return gameLoaded(folder.path()); }, seconds(120))) << readAll(folder.path() / "err.txt");
  shell.signal(SIGHUP);
  shell.signal(SIGTERM);
  EXPECT_EQ(shell.exitWithin(seconds(60)), -SIGTERM);
  expectCleanGoodbye(folder.path());
}

}  // namespace
}  // namespace vt
