#pragma once
#include "platform/core/Clock.h"
#include "platform/host/ExitStatus.h"

namespace vt {

// SIGINT (Ctrl-C), SIGTERM and SIGHUP (the terminal closed) end a run cleanly instead of killing
// the process. While a StopSignals is alive each of them is only noted: the hosts look at
// received() between ticks and end the run as a closed window does (the game's exit notice, the
// store closed), and a host waiting for its next tick wakes at once (waitFor). The process then exits with 128 plus the
// signal's number, as a shell reports a process that a signal ended.
//
// The handlers are the process's own: installed by the first live StopSignals, the ones found
// before it are put back when the last goes. A signal that arrives while none is alive acts as it
// would without the game.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The first stop signal received since the handlers were installed; 0 when none was.
  static int received();
  // The exit status of a run that the received signal ended (130 for SIGINT, 143 for SIGTERM,
  // 129 for SIGHUP).
  static int exitStatus() { return ExitStatus::SIGNALLED_BASE + received(); }
  // Sleeps up to `ms` on the real clock, returning early when a stop signal arrives.
  static void waitFor(Millis ms);
};

}  // namespace vt
