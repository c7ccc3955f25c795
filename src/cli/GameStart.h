#pragma once
#include "cli/CommandLine.h"

namespace vt {

class Host;

// Puts the game on the host's stage; the host then runs it.
void startGame(Host& host, const CommandLine& options);

}  // namespace vt
