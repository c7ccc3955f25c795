// A game killed at any moment keeps exactly the values of its last completed flush.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "TempFolder.h"
#include "platform/store/SqliteStore.h"

namespace vt {
namespace {

// The child: every round flushes a consistent set of values, then reports the round number on
// the pipe, then leaves one change pending that the next round takes back before its flush.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& folder, int reportFd) {
  SqliteStore store(folder);
  for (std::int64_t round = 1;; ++round) {
    store.remove("pending");
    store.set("round", static_cast<double>(round));
    store.set("balance", round * 50.0);
    store.set("negative", -static_cast<double>(round));
    store.flush();
    if (write(reportFd, &round, sizeof round) != sizeof round) _exit(0);  // the test is gone
    store.set("pending", static_cast<double>(round));
  }
}

std::int64_t lastReport(int readFd, int wanted) {
  std::int64_t last = 0, round = 0;
  for (int seen = 0; seen < wanted && read(readFd, &round, sizeof round) == sizeof round; ++seen) last = round;
  return last;
}

// The moments of the kills are drawn from a new seed each run; VT_STORE_CRASH_SEED=N repeats a run.
std::uint32_t crashSeed() {
  if (const char* given = std::getenv("VT_STORE_CRASH_SEED")) return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  return std::random_device{}();
}

TEST(StoreCrashTest, ReopeningAfterSigkillShowsExactlyTheLastFlushedValues) {
  const std::uint32_t seed = crashSeed();
  std::printf("StoreCrashTest seed %u (repeat with VT_STORE_CRASH_SEED=%u)\n", seed, seed);
  RecordProperty("seed", static_cast<int>(seed));
  SCOPED_TRACE("seed " + std::to_string(seed) + " (repeat with VT_STORE_CRASH_SEED=" + std::to_string(seed) + ")");
  std::mt19937 random(seed);
  for (int attempt = 0; attempt < 6; ++attempt) {
    test::TempFolder folder;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      writeUntilKilled(folder.path(), fds[1]);
    }
    close(fds[1]);
    const int killAfter = std::uniform_int_distribution<int>(1, 60)(random);
    std::int64_t reported = lastReport(fds[0], killAfter);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Reports written before the kill are still in the pipe; the last one is the last flush the
    // child saw complete. One more may have been committed without being reported.
    if (const std::int64_t later = lastReport(fds[0], 1 << 30); later > 0) reported = later;
    close(fds[0]);

    SCOPED_TRACE("killed after round " + std::to_string(reported));
    SqliteStore reopened(folder.path());
    ASSERT_TRUE(reopened.writable());
    const double round = reopened.get("round").value_or(-1);
    EXPECT_TRUE(round == reported || round == reported + 1) << round;
    EXPECT_EQ(reopened.get("balance"), round * 50.0);
    EXPECT_EQ(reopened.get("negative"), -round);
    EXPECT_EQ(reopened.get("pending"), std::nullopt);
    EXPECT_EQ(reopened.keys().size(), 3u);
  }
}

}  // namespace
}  // namespace vt
