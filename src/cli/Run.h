#pragma once
#include "cli/CommandLine.h"

namespace vt {

// Runs the game as the command line asks and returns the process exit status.
int runGame(const CommandLine& options);

}  // namespace vt
