// A data folder the game cannot keep its record in is said once, clearly, with the system's
// reason: at the start when the folder cannot be used at all (nothing is kept, and the game plays
// on), and once when saving starts to fail during play (a file-size limit: the write fails and is
// logged, the signal does not end the game, and no round is played unsaved). Never at every save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "GameBinary.h"

namespace vt {
namespace {

// Autoplay from 7600 ms: fifty rounds, each of them saved.
const std::string AUTOPLAY_MINUTE = "--seed 5 --run-ms 70000 --click 905,525@7600";

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

void expectSaidOnceAtTheStart(const RunResult& run, const fs::path& folder, const std::string& reason) {
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(count(run.log, "vantrello: the data folder " + folder.string() + " cannot be used (" ), 1u) << run.log;
  EXPECT_EQ(count(run.log, reason), 1u) << "the system's reason";
  EXPECT_EQ(count(run.log, "nothing will be kept this run"), 1u);
  EXPECT_EQ(count(run.log, "Error trying to save"), 0u) << "no word at every save";
  EXPECT_GE(count(run.log, "Game Finished"), 5u) << "the game played on";
}

TEST(DataFolderFaults, AFileInTheWayIsSaidOnceAtTheStart) {
  SessionFolder logs, parent;
  const fs::path folder = parent.path() / "data";
  { std::ofstream(folder) << "a file, not a folder"; }
  const RunResult run = runGameLoggingTo(folder, AUTOPLAY_MINUTE, logs.path() / "run.log");
  expectSaidOnceAtTheStart(run, folder, "Not a directory");
  EXPECT_EQ(readAll(folder), "a file, not a folder");
}

// A read-only folder with no saved game in it: nothing to read, nothing can be kept. Run by a
// user the folder's permissions hold to.
TEST(DataFolderFaults, AReadOnlyFolderIsSaidOnceAtTheStart) {
  SessionFolder logs, parent;
  const fs::path folder = parent.path() / "data";
  fs::create_directories(folder);
  test::giveToUnprivileged(parent.path());
  test::giveToUnprivileged(logs.path());
  chmod(folder.c_str(), 0555);
  const RunResult run = runGameUnprivileged(folder, AUTOPLAY_MINUTE, logs.path() / "run.log");
  chmod(folder.c_str(), 0755);
  expectSaidOnceAtTheStart(run, folder, "Permission denied");
  EXPECT_TRUE(fs::is_empty(folder));
}

// The saved game ($5,000) in a read-only folder is read and shown; play waits as it does while
// saving fails (a spin pressed and autoplay take nothing), the reason said once, at the start.
TEST(DataFolderFaults, AReadOnlySavedGameIsShownAndPlayWaits) {
  SessionFolder logs, parent;
  const fs::path folder = parent.path() / "data";
  storeIn(folder, {{"balance", 500000}, {"firstStartUpTime", 1000}, {"lastBonusTime", 1000}});
  test::giveToUnprivileged(parent.path());
  test::giveToUnprivileged(logs.path());
  chmod(folder.c_str(), 0555);
  const RunResult run = runGameUnprivileged(folder, AUTOPLAY_MINUTE + " --click 758,535@9000", logs.path() / "run.log");
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(count(run.log, "cannot be written (" + folder.string() + ": Permission denied)"), 1u) << run.log;
  EXPECT_EQ(count(run.log, "Permission denied"), 1u) << "said once";
  EXPECT_EQ(count(run.log, "Error trying to save"), 0u);
  EXPECT_GE(count(run.log, "Balanced changed to 500000"), 1u) << "the saved balance is the one shown";
  EXPECT_EQ(count(run.log, "GAME STARTED FOR THE 1ST TIME"), 0u);
  EXPECT_EQ(count(run.log, "Game Finished"), 0u) << "no round is played that cannot be kept";
  EXPECT_EQ(storedIn(folder, "balance"), 500000);
}

// Files may not grow past 40 KB: the store opens, and its log soon reaches the limit. The game
// goes on, but plays no round the store does not keep: the spin whose write fails is called off,
// autoplay stops, and Spin stays off while the store keeps failing (here to the end).
TEST(DataFolderFaults, SavingThatStartsToFailIsSaidOnceAndNoRoundIsPlayedUnsaved) {
  SessionFolder folder, logs;
  const RunResult run = runGameLoggingTo(folder.path(), AUTOPLAY_MINUTE, logs.path() / "run.log", "ulimit -f 40");
  EXPECT_EQ(run.status, 0) << "the file-size limit did not end the game";
  EXPECT_EQ(count(run.log, "Error trying to save"), 1u) << run.log;
  EXPECT_EQ(count(run.log, "further failures are not reported until saving works again"), 1u);
  EXPECT_EQ(count(run.log, "The spin is called off"), 1u) << "autoplay stopped at the first";
  EXPECT_EQ(count(run.log, "Game Finished"), 0u) << "no round was played unsaved";
}

// Files may not grow past 12 KB: the store cannot even open, which is said once at the start.
TEST(DataFolderFaults, AStoreThatCannotOpenIsSaidOnceAtTheStart) {
  SessionFolder folder, logs;
  const RunResult run = runGameLoggingTo(folder.path(), AUTOPLAY_MINUTE, logs.path() / "run.log", "ulimit -f 12");
  EXPECT_EQ(run.status, 0) << "the file-size limit did not end the game";
  EXPECT_EQ(count(run.log, "values will not be saved"), 1u) << run.log;
  EXPECT_EQ(count(run.log, "Error trying to save"), 0u) << "no word at every save";
  EXPECT_GE(count(run.log, "Game Finished"), 5u) << "the game played on";
}

}  // namespace
}  // namespace vt
