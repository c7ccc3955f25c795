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
  EXPECT_EXIT(
      {
        std::signal(SIGHUP, SIG_IGN);  // as `nohup` starts a program
        const StopSignals stopSignals;
        std::raise(SIGHUP);
        std::exit(StopSignals::received() == 0 && std::signal(SIGHUP, SIG_IGN) == SIG_IGN ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "")
      << "a signal ignored at the start stays ignored, and is not noted";
}

// After the run's clean end the process ends by the signal that stopped it, with its default action,
// even where the program had blocked or caught it: the caller sees a process the signal stopped.
TEST(StopSignalsDeathTest, TheProcessEndsByTheSignalThatStoppedTheRun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    EXPECT_EXIT(
        {
          std::signal(signal, [](int) {});
          sigset_t blocked;
          sigemptyset(&blocked);
          sigaddset(&blocked, signal);
          sigprocmask(SIG_BLOCK, &blocked, nullptr);
          StopSignals::endProcessBy(signal);
        },
        ::testing::KilledBySignal(signal), "")
        << signal;
  }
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
