#pragma once
#include "cli/CommandLine.h"

namespace vt {

// The exit status of a run refused because another copy of the game plays on its data folder.
inline constexpr int DATA_FOLDER_IN_USE = 3;

// Runs the game as the command line asks and returns the process exit status.
int runGame(const CommandLine& options);

}  // namespace vt
