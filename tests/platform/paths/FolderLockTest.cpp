// One copy of the game owns a data folder: a second claim is refused at once, also from another
// process, and the claim goes with its holder, however it ends.
#include "platform/paths/FolderLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "../store/TempFolder.h"
#include "Unprivileged.h"

namespace vt {
namespace {

using Outcome = FolderLock::Outcome;

const char* const STORE = "store.sqlite";

// Whether a claim made by a child process (which then exits at once) is taken.
Outcome claimInChild(const std::filesystem::path& folder, const std::vector<std::string>& files = {}) {
  const pid_t child = fork();
  if (child == 0) _exit(static_cast<int>(FolderLock::take(folder, files).outcome));
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<Outcome>(WEXITSTATUS(status));
}

TEST(FolderLockTest, ASecondClaimIsRefusedWhileTheFirstHoldsAndTakenOnceItIsGone) {
  test::TempFolder temp;
  const auto folder = temp / "data";
  auto first = FolderLock::take(folder);
  ASSERT_EQ(first.outcome, Outcome::Taken) << first.reason;
  EXPECT_TRUE(std::filesystem::is_directory(folder)) << "the folder is made for the claim";

  const auto second = FolderLock::take(folder);
  EXPECT_EQ(second.outcome, Outcome::HeldElsewhere);
  EXPECT_EQ(second.holder, static_cast<long>(getpid())) << "the refusal names the holder";
  EXPECT_EQ(claimInChild(folder), Outcome::HeldElsewhere) << "another process is refused too";

  first.lock.reset();
  EXPECT_EQ(claimInChild(folder), Outcome::Taken);
  EXPECT_EQ(FolderLock::take(folder).outcome, Outcome::Taken) << "a dead holder leaves nothing stale";
}

TEST(FolderLockTest, AProcessKilledWhileHoldingTheClaimLeavesTheFolderFree) {
  test::TempFolder temp;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  test::writeBytes(temp / STORE, "the store");
  const pid_t child = fork();
  if (child == 0) {
    auto claim = FolderLock::take(temp.path(), {STORE});
    const char taken = claim.outcome == Outcome::Taken ? 'y' : 'n';
    if (write(ready[1], &taken, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  EXPECT_EQ(FolderLock::take(temp.path(), {STORE}).outcome, Outcome::HeldElsewhere);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(FolderLock::take(temp.path(), {STORE}).outcome, Outcome::Taken);
  close(ready[0]);
  close(ready[1]);
}

// The ways around a lock on one file: the claim holds the folder itself, and the store however
// it is reached. A copy refused makes nothing.
TEST(FolderLockTest, DeletingTheLockFileLeavesTheFolderClaimed) {
  test::TempFolder temp;
  const auto first = FolderLock::take(temp.path());
  ASSERT_EQ(first.outcome, Outcome::Taken);
  std::filesystem::remove(temp / FolderLock::FILE_NAME);
  EXPECT_EQ(FolderLock::take(temp.path()).outcome, Outcome::HeldElsewhere);
  EXPECT_EQ(claimInChild(temp.path()), Outcome::HeldElsewhere);
  EXPECT_FALSE(std::filesystem::exists(temp / FolderLock::FILE_NAME)) << "the refused claim made nothing";
}

TEST(FolderLockTest, AStoreReachedFromAnotherFolderThroughALinkIsClaimedWithItsFolder) {
  test::TempFolder temp;
  const auto mine = temp / "mine", other = temp / "other";
  std::filesystem::create_directories(mine);
  std::filesystem::create_directories(other);
  test::writeBytes(mine / STORE, "the store");
  std::filesystem::create_symlink(mine / STORE, other / STORE);
  const auto first = FolderLock::take(mine, {STORE});
  ASSERT_EQ(first.outcome, Outcome::Taken);
  EXPECT_EQ(claimInChild(other, {STORE}), Outcome::HeldElsewhere);
  const auto refused = FolderLock::take(other, {STORE});
  EXPECT_EQ(refused.outcome, Outcome::HeldElsewhere);
  EXPECT_EQ(refused.holder, std::nullopt) << "the other folder's lock file does not name this holder";
  EXPECT_FALSE(std::filesystem::exists(other / FolderLock::FILE_NAME)) << "the refused claim made nothing";
}

// A store made after the claim (the first start, or a new one beside a file set aside) is covered
// once the claim is extended to it, also when it is reached through a link.
TEST(FolderLockTest, AFileMadeAfterTheClaimIsCoveredOnceExtendedToIt) {
  test::TempFolder temp;
  const auto mine = temp / "mine", other = temp / "other";
  std::filesystem::create_directories(other);
  auto first = FolderLock::take(mine, {STORE});
  ASSERT_EQ(first.outcome, Outcome::Taken);
  std::filesystem::create_symlink(mine / STORE, other / STORE);
  EXPECT_EQ(first.lock->extendTo(mine / STORE), "");
  EXPECT_TRUE(std::filesystem::exists(mine / STORE)) << "made for the store to open";
  EXPECT_EQ(first.lock->extendTo(other / STORE), "") << "the same file, already held";
  EXPECT_EQ(claimInChild(other, {STORE}), Outcome::HeldElsewhere);

  auto second = FolderLock::take(other);
  ASSERT_EQ(second.outcome, Outcome::Taken);
  EXPECT_NE(second.lock->extendTo(other / STORE), "") << "held by the first claim";
  first.lock.reset();
  EXPECT_EQ(second.lock->extendTo(other / STORE), "");
}

TEST(FolderLockTest, AFileInTheWayOfTheFolderSaysWhy) {
  test::TempFolder temp;
  test::writeBytes(temp / "file", "in the way");
  const auto onFile = FolderLock::take(temp / "file");
  EXPECT_EQ(onFile.outcome, Outcome::Unusable);
  EXPECT_NE(onFile.reason.find("Not a directory"), std::string::npos) << onFile.reason;
  EXPECT_EQ(test::readBytes(temp / "file"), "in the way");
}

// A folder nothing can be written in is held all the same (a saved game there can be read), and
// the claim says why nothing can be written there, in the system's words. Tried by a user the
// folder's permissions hold to.
TEST(FolderLockTest, AReadOnlyFolderSaysWhy) {
  test::TempFolder temp;
  const auto readOnly = temp / "read-only";
  std::filesystem::create_directories(readOnly);
  test::writeBytes(readOnly / STORE, "the store");
  test::giveToUnprivileged(temp.path());
  chmod(readOnly.c_str(), 0555);
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  // The child's answers: 1 held read-only, 2 the reason is the system's, 4 nothing was made.
  test::UnprivilegedChild claimed([&] {
    const auto claim = FolderLock::take(readOnly, {STORE});
    int answer = claim.outcome == Outcome::ReadOnly && claim.lock ? 1 : 0;
    if (claim.reason == readOnly.string() + ": Permission denied") answer |= 2;
    if (!std::filesystem::exists(readOnly / FolderLock::FILE_NAME)) answer |= 4;
    char held = 'y', gone = 0;
    if (write(ready[1], &held, 1) != 1 || read(done[0], &gone, 1) != 1) return 0;
    return answer;
  });
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(FolderLock::take(readOnly, {STORE}).outcome, Outcome::HeldElsewhere) << "the claim holds";
  ASSERT_EQ(write(done[1], &held, 1), 1);
  EXPECT_EQ(claimed.wait(), 1 | 2 | 4);
  chmod(readOnly.c_str(), 0755);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

}  // namespace
}  // namespace vt
