// The game's two outputs as a terminal or a script sees them: the trace on standard output, the
// lines for the player ("vantrello: ...") on standard error, and a closed pipe on either that ends
// only that output, never the game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "platform/store/SqliteStore.h"

namespace vt {
namespace {

using std::chrono::seconds;

// Autoplay from 7600 ms: fifty rounds, each of them saved.
const std::vector<std::string> AUTOPLAY_MINUTE = {"--headless", "--seed", "5", "--run-ms", "70000",
                                                  "--click", "905,525@7600"};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) found.push_back(line);
  return found;
}

// A data folder with a file in the way and a screenshot that cannot be written: each is said on
// standard error, and that is all standard error holds; the trace of the whole run is on standard
// output, without those lines.
TEST(GameOutputs, TheTraceAndTheLinesForThePlayerGoApart) {
  SessionFolder folder;
  const fs::path data = folder.path() / "data";
  { std::ofstream(data) << "a file, not a folder"; }
  std::vector<std::string> args = AUTOPLAY_MINUTE;
  args.insert(args.end(), {"--screenshot", "/dev/full@500", "--data-dir", data.string()});
  const Ended ended = runToEnd(folder, args);
  EXPECT_EQ(ended.status, 1) << "the screenshot failed the run\n" << ended.err;
  const auto told = lines(ended.err);
  ASSERT_EQ(told.size(), 2u) << ended.err;
  EXPECT_EQ(told[0].rfind("vantrello: the data folder " + data.string(), 0), 0u) << told[0];
  EXPECT_EQ(told[1].rfind("vantrello: the screenshot \"/dev/full\" cannot be written: ", 0), 0u) << told[1];
  EXPECT_NE(ended.out.find("removeSplash"), std::string::npos);
  EXPECT_NE(ended.out.find("Game Finished"), std::string::npos) << "the game played on";
  for (const auto& line : lines(ended.out)) EXPECT_NE(line.rfind("vantrello: ", 0), 0u) << line;
}

// `vantrello ... | grep -m1 removeSplash` closes the pipe once grep has its line. Whichever output
// goes into a pipe that nobody reads, the game plays on to the end of its run, says goodbye and
// keeps its store whole; the screenshot that cannot be written still fails the run.
TEST(GameOutputs, AClosedPipeEndsOnlyThatOutput) {
  const struct {
    const char* name;
    GameProcess::Output out, err;
  } cases[] = {
      {"the trace", GameProcess::Output::closedPipe(), fs::path("err.txt")},
      {"standard error", fs::path("out.txt"), GameProcess::Output::closedPipe()},
      {"both, as with 2>&1 |", GameProcess::Output::closedPipe(), GameProcess::Output::closedPipe()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionFolder folder;
    const auto inFolder = [&](const GameProcess::Output& output) {
      return output.file.empty() ? output : GameProcess::Output(folder.path() / output.file);
    };
    std::vector<std::string> args = AUTOPLAY_MINUTE;
    args.insert(args.end(), {"--screenshot", "/dev/full@500", "--data-dir", folder.path().string()});
    GameProcess game(args, inFolder(c.out), inFolder(c.err));
    EXPECT_EQ(game.exitWithin(seconds(120)), 1) << "the run's own end, not SIGPIPE's (-13)";
    const fs::path events = folder.path() / "analytics-events.jsonl";
    EXPECT_EQ(linesWith(events, "\"Game Exit\"").size(), 1u) << readAll(events);
    EXPECT_EQ(linesWith(events, "\"sessionEnd\"").size(), 1u) << readAll(events);
    EXPECT_FALSE(fs::exists(folder.path() / "Brevanoxscores.sqlite-journal"));
    SqliteStore store(folder.path());
    ASSERT_TRUE(store.get("balance"));
    EXPECT_NE(*store.get("balance"), 20000) << "autoplay played its rounds";
    if (!c.err.file.empty()) {
      EXPECT_EQ(lines(readAll(folder.path() / "err.txt")).size(), 1u) << "the screenshot's line";
    }
  }
}

}  // namespace
}  // namespace vt
