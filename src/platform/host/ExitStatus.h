#pragma once

namespace vt {

// How a run of the game ends, as the process's exit status (README's command-line section lists
// them for the player).
namespace ExitStatus {
inline constexpr int OK = 0;          // the run's time was over, the window closed or the game left
// The game ended on its error panel, a scripted step failed, or the help could not be written.
inline constexpr int FAILED = 1;
inline constexpr int USAGE = 2;       // the command line was refused; nothing was started
inline constexpr int NO_DISPLAY = 3;  // no window could be opened: there is no display
inline constexpr int DATA_FOLDER_IN_USE = 4;  // another copy of the game plays on the data folder; nothing was written
// A run that SIGINT, SIGTERM or SIGHUP ended has the status 128 plus the signal's number (130, 143,
// 129), as a shell reports it; the process itself then ends by the signal (StopSignals::endProcessBy).
inline constexpr int SIGNALLED_BASE = 128;
}  // namespace ExitStatus

}  // namespace vt
