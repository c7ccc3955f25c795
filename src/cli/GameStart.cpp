#include "cli/GameStart.h"

#include "platform/host/Host.h"

namespace vt {

// The application shell's launcher goes on the stage here once it exists; until then the stage
// stays black.
void startGame(Host& /*host*/, const CommandLine& /*options*/) {}

}  // namespace vt
