#include "cli/GameStart.h"

#include "platform/host/Host.h"
#include "shell/StartVantrello.h"

namespace vt {

// The launcher goes on the stage: its splash shows at once and it loads the main object.
void startGame(Host& host, const CommandLine& options) {
  startVantrello(host.stage(), StartOptions{options.headless, options.dataDir});
}

}  // namespace vt
