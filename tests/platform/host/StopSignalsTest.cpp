#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/host/StopSignals.h"

namespace vt {
namespace {

// Each case runs in a process of its own: a signal that is not caught ends it.
TEST(StopSignalsDeathTest, ASignalIsNotedOnceAndASecondOneStopsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const StopSignals stopSignals;
        std::raise(SIGINT);  // Ctrl-C: noted
        std::raise(SIGINT);  // Ctrl-C again while the run ends
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGINT), "")
      << "a second signal does what it does without the game";
  EXPECT_EXIT(
      {
        const StopSignals stopSignals;
        std::raise(SIGTERM);
        std::exit(StopSignals::exitStatus());
      },
      ::testing::ExitedWithCode(143), "");
  EXPECT_EXIT(
      {
        { const StopSignals stopSignals; }
        std::raise(SIGINT);
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGINT), "")
      << "the handlers found before are back once the last StopSignals is gone";
}

// A wait on the real clock ends when a signal arrives, whichever thread the system hands it to.
TEST(StopSignals, AWaitEndsWhenASignalArrives) {
  const StopSignals stopSignals;
  std::thread sender([] { ::kill(::getpid(), SIGINT); });
  const auto start = std::chrono::steady_clock::now();
  StopSignals::waitFor(120'000);
  const auto waited = std::chrono::steady_clock::now() - start;
  sender.join();
  EXPECT_EQ(StopSignals::received(), SIGINT);
  EXPECT_LT(waited, std::chrono::seconds(60)) << "the wait ended at the signal, not at its end";
}

}  // namespace
}  // namespace vt
