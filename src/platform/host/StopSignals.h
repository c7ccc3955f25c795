#pragma once
#include "platform/core/Clock.h"
#include "platform/host/ExitStatus.h"

namespace vt {

// SIGINT (Ctrl-C), SIGTERM and SIGHUP (the terminal closed) end a run cleanly instead of killing
// the process. While a StopSignals is alive each of them is only noted: the hosts look at
// received() between ticks and end the run as a closed window does (the game's exit notice, the
// store closed), and a host waiting for its next tick wakes at once (waitFor). The run's exit
// status is then 128 plus the signal's number, and once the run has ended the game ends the
// process by the signal itself (endProcessBy), as a shell expects of a command that was stopped.
//
// The handlers are the process's own: installed by the first live StopSignals, the ones found
// before it are put back when the last goes. A signal that arrives while none is alive acts as it
// would without the game, and so does one that was ignored when the game started (`nohup`
// ignores SIGHUP, a shell ignores SIGINT in a command it runs in the background).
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
  // Ends the process by `signal` with its default action, as if it had never been caught: the
  // caller sees a process that the signal stopped (a shell's loop around the game stops too).
  // Pending output is flushed first, and a sanitized build checks for leaks as at a normal exit.
  [[noreturn]] static void endProcessBy(int signal);
};

}  // namespace vt
