// One copy of the game owns its data folder: a second copy started on it is refused at once, says
// why and which copy holds it, writes nothing there, and the first one plays on as if nothing
// had happened.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameBinary.h"
#include "GameSession.h"
#include "SessionPlayer.h"
#include "platform/host/ExitStatus.h"

namespace vt {
namespace {

// Every file of a folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = readAll(entry.path());
  return files;
}

TEST(SecondCopy, IsRefusedAtOnceAndWritesNothingWhileTheFirstPlaysOn) {
  SessionFolder folder, logs;
  GameSession first({.seed = 6, .dataFolder = folder.path(), .echoLog = false});
  SessionPlayer player(first);
  ASSERT_TRUE(player.waitForSlots());
  ASSERT_TRUE(player.playRound());
  const auto before = contents(folder.path());

  const RunResult second = runGameLoggingTo(folder.path(), "--seed 5 --run-ms 60000 --click 905,525@7600",
                                            logs.path() / "second.log");
  EXPECT_EQ(second.status, ExitStatus::DATA_FOLDER_IN_USE);
  EXPECT_EQ(second.log, "vantrello: the data folder " + folder.path().string() +
                            " is in use by another copy of the game (process " + std::to_string(getpid()) +
                            "); only one copy may play on a data folder: close the other one, or give this one "
                            "another folder with --data-dir\n")
      << "refused before anything started";
  EXPECT_EQ(contents(folder.path()), before) << "the refused copy wrote nothing";

  ASSERT_TRUE(player.playRound()) << "the first copy plays on";
  const auto ended = first.analytics("Game Ended");
  EXPECT_EQ(first.stored("balance"), std::stod(ended.back().parameters.at("balance")));
  EXPECT_TRUE(first.errorLines().empty()) << first.errorLines().front();
}

// The ways around a lock on one file are closed: the lock file deleted while the first copy plays
// (the folder itself is held), and the store reached from another folder through a link (the
// store's own file is held). The second copy is refused as before, makes nothing, and the first
// plays on.
TEST(SecondCopy, IsRefusedWhenTheLockFileIsDeletedOrTheStoreIsReachedThroughALink) {
  const struct {
    const char* name;
    bool deleteLockFile;
    bool fromAnotherFolder;
  } cases[] = {
      {"the lock file deleted", true, false},
      {"the store linked into another folder", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionFolder folder, other, logs;
    GameSession first({.seed = 6, .dataFolder = folder.path(), .echoLog = false});
    SessionPlayer player(first);
    ASSERT_TRUE(player.waitForSlots());
    ASSERT_TRUE(player.playRound());
    if (c.deleteLockFile) fs::remove(folder.path() / "vantrello.lock");
    if (c.fromAnotherFolder)
      fs::create_symlink(folder.path() / "Brevanoxscores.sqlite", other.path() / "Brevanoxscores.sqlite");
    const fs::path second = c.fromAnotherFolder ? other.path() : folder.path();
    const auto before = contents(folder.path()), beforeSecond = contents(second);

    const RunResult run = runGameLoggingTo(second, "--seed 5 --run-ms 60000 --click 905,525@7600",
                                           logs.path() / "second.log");
    EXPECT_EQ(run.status, ExitStatus::DATA_FOLDER_IN_USE) << run.log;
    EXPECT_EQ(run.log, "vantrello: the data folder " + second.string() +
                           " is in use by another copy of the game; only one copy may play on a data folder: close the "
                           "other one, or give this one another folder with --data-dir\n");
    EXPECT_EQ(contents(folder.path()), before) << "the refused copy wrote nothing";
    EXPECT_EQ(contents(second), beforeSecond) << "nor in its own folder";

    ASSERT_TRUE(player.playRound()) << "the first copy plays on";
    const auto ended = first.analytics("Game Ended");
    EXPECT_EQ(first.stored("balance"), std::stod(ended.back().parameters.at("balance")));
    EXPECT_TRUE(first.errorLines().empty()) << first.errorLines().front();
  }
}

// Once the first copy has gone, a start on the folder plays as usual.
TEST(SecondCopy, StartsOnceTheFirstHasGone) {
  SessionFolder folder;
  {
    GameSession first({.seed = 6, .dataFolder = folder.path(), .echoLog = false});
    ASSERT_TRUE(SessionPlayer(first).waitForSlots());
  }
  const RunResult next = runGame(folder.path(), "--run-ms 9000", "next.log");
  EXPECT_EQ(next.status, 0) << next.log;
}

}  // namespace
}  // namespace vt
