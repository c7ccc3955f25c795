#include "platform/host/StopSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vt {

namespace {

// SIGHUP: the terminal the game was started from was closed.
constexpr int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

int gInstalled = 0;            // live StopSignals
std::atomic<int> gReceived{0};  // the first signal noted
// The self-pipe: the handler writes a byte, and a host waiting on the read end wakes.
int gWake[2] = {-1, -1};
struct sigaction gPrevious[std::size(SIGNALS)];
bool gCaught[std::size(SIGNALS)];  // the handler is installed for that signal

static_assert(std::atomic<int>::is_always_lock_free, "the handler writes the flag");

void noteStop(int signal) {
  const int savedErrno = errno;
  int none = 0;
  if (!gReceived.compare_exchange_strong(none, signal)) {
    // A second signal while the run is ending does what it would without the game: a run that
    // hangs on its way out can still be stopped.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  if (gWake[1] >= 0 && ::write(gWake[1], "!", 1) < 0) {
    // The pipe is full: a byte waits in it already.
  }
  errno = savedErrno;
}

void install() {
  gReceived = 0;
  if (::pipe2(gWake, O_CLOEXEC | O_NONBLOCK) != 0) gWake[0] = gWake[1] = -1;
  struct sigaction action {};
  action.sa_handler = noteStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait the signal interrupts returns
  for (std::size_t i = 0; i < std::size(SIGNALS); ++i) {
    sigaction(SIGNALS[i], nullptr, &gPrevious[i]);
    gCaught[i] = gPrevious[i].sa_handler != SIG_IGN;
    if (gCaught[i]) sigaction(SIGNALS[i], &action, nullptr);
  }
}

void uninstall() {
  for (std::size_t i = 0; i < std::size(SIGNALS); ++i)
    if (gCaught[i]) sigaction(SIGNALS[i], &gPrevious[i], nullptr);
  for (int& end : gWake) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

}  // namespace

StopSignals::StopSignals() {
  if (gInstalled++ == 0) install();
}

StopSignals::~StopSignals() {
  if (--gInstalled == 0) uninstall();
}

int StopSignals::received() { return gInstalled > 0 ? gReceived.load() : 0; }

void StopSignals::waitFor(Millis ms) {
  using Steady = std::chrono::steady_clock;
  const auto until = Steady::now() + std::chrono::milliseconds(ms);
  while (!received()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Steady::now()).count();
    if (left <= 0) return;
    // Without a pipe (none could be made) the poll is a plain sleep that a signal interrupts.
    pollfd wake{gWake[0], POLLIN, 0};
    ::poll(&wake, 1, static_cast<int>(std::min<long long>(left, 1000)));
  }
}

void StopSignals::endProcessBy(int signal) {
  std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  std::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  // Not reached for the stop signals, whose default action ends the process.
  std::_Exit(ExitStatus::SIGNALLED_BASE + signal);
}

}  // namespace vt
